/*
 * Tests the period checks. checkYear, checkWeeks and checkYearPair each return a CheckedValue
 * holding a corrected value and an optional problem text. CheckPeriodOptions applies these checks
 * to the window view's boxes for the selected mode: it writes the corrections back, shows the
 * problem as an input-problem message and returns an optional naming the box at fault. The tests
 * fix this year at 2031 and check every correction together with the message.
 */
#include "model/memorywindowview.h"
#include "tests/support/scripteddialogs.h"
#include "ui/main/periodchecks.h"

#include <vector>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

constexpr int kThisYear = 2031;

const std::string kYearTooEarly = "Year can't be less then 1970.\r\nPlease change year to necessary value.";
const std::string kTooFewWeeks = "Week number can't be less then 1.\r\nPlease change week's number to necessary value.";
const std::string kTooManyWeeks
    = "Week number can't be greater then 100.\r\nPlease change week's number to necessary value.";
const std::string kStartAfterEnd
    = "Start year can't be greater then end year.\r\nPlease change year to necessary value.";
const std::string kYearModeSpan = "Start year can't be greater then end year by more then 100 years in Year mode.\r\n"
                                  "Please change year to necessary value.";
const std::string kMonthModeSpan = "Start year can't be greater then end year by more then 10 years in Month mode.\r\n"
                                   "Please change year to necessary value.";

// A checked text, the corrected value it should give, and the message it should raise, if any.
struct Case {
    std::string text;
    std::int64_t value;
    std::optional<std::string> problem;
};

void expectChecked(const CheckedValue& checked, const Case& expected)
{
    EXPECT_EQ(checked.value, expected.value);
    EXPECT_EQ(checked.problem, expected.problem);
}

TEST(YearCheck, TwoDigitYearsCountFromTwoThousandAndEarlyYearsBecomeThisYear)
{
    // Examples: "13" becomes 2013, and "", "0" and "abc" read as 0 and become 2000. Leading digits
    // are read, so "2013abc" gives 2013. "2012.5" rounds to 2012 but "2013.5" to 2014. "100" is
    // not two digits, so it is below 1970 and becomes this year with a message.
    const std::vector<Case> cases = {
        { "13", 2013, std::nullopt },
        { "0", 2000, std::nullopt },
        { "", 2000, std::nullopt },
        { "abc", 2000, std::nullopt },
        { "-5", 1995, std::nullopt },
        { "2013abc", 2013, std::nullopt },
        { "1970", 1970, std::nullopt },
        { "2012.5", 2012, std::nullopt },
        { "2013.5", 2014, std::nullopt },
        { "1969", kThisYear, kYearTooEarly },
        { "100", kThisYear, kYearTooEarly },
        { "-99999999999", kThisYear, kYearTooEarly },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        expectChecked(checkYear(c.text, kThisYear), c);
    }
}

TEST(WeeksCheck, KeepsOneToOneHundredWeeksRoundingHalvesToEven)
{
    // "0.5" rounds to 0, which is then raised to 1 with the too-few message. "1e9" reads only its
    // leading 1, so it passes.
    const std::vector<Case> cases = {
        { "5", 5, std::nullopt },
        { "1", 1, std::nullopt },
        { "100", 100, std::nullopt },
        { "5.5", 6, std::nullopt },
        { "6.5", 6, std::nullopt },
        { "0.5", 1, kTooFewWeeks },
        { "0", 1, kTooFewWeeks },
        { "", 1, kTooFewWeeks },
        { "101", 100, kTooManyWeeks },
        { "1e9", 1, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        expectChecked(checkWeeks(c.text), c);
    }
}

TEST(YearPairCheck, EndYearMayNeitherPrecedeTheStartNorLeaveTheModesSpan)
{
    struct PairCase {
        PeriodMode mode;
        std::string start;
        std::string end;
        Case expected;
    };
    // A bad end year becomes the start year. ByYear allows a span of 100 (1990 to 2090) but not
    // 105. ByMonth allows 10 (2013 to 2023) but not 11. An empty start reads as 0 here and is not
    // made 2000.
    const std::vector<PairCase> cases = {
        { PeriodMode::ByYear, "2015", "2013", { "", 2015, kStartAfterEnd } },
        { PeriodMode::ByYear, "1990", "2095", { "", 1990, kYearModeSpan } },
        { PeriodMode::ByYear, "1990", "2090", { "", 2090, std::nullopt } },
        { PeriodMode::ByYear, "2013", "2013", { "", 2013, std::nullopt } },
        { PeriodMode::ByYear, "2013", "2014.5", { "", 2014, std::nullopt } },
        { PeriodMode::ByMonth, "2013", "2023", { "", 2023, std::nullopt } },
        { PeriodMode::ByMonth, "2013", "2024", { "", 2013, kMonthModeSpan } },
        { PeriodMode::ByMonth, "2014", "2013", { "", 2014, kStartAfterEnd } },
        // An emptied first year would otherwise ask for two thousand years of months.
        { PeriodMode::ByMonth, "", "2013", { "", 0, kMonthModeSpan } },
        { PeriodMode::ByMonth, "", "", { "", 0, std::nullopt } },
        // The week mode has no years to check; the end box still gets its whole number.
        { PeriodMode::ByWeek, "2015", "2013", { "", 2013, std::nullopt } },
        { PeriodMode::ByWeek, "2013", "next year", { "", 0, std::nullopt } },
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE("\"" + c.start + "\" to \"" + c.end + "\"");
        expectChecked(checkYearPair(c.mode, c.start, c.end), c.expected);
    }
}

class WindowChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All four year boxes start at 2013 and the weeks at 5, so only the box that a test
        // changes is wrong.
        for (const TextBox box : { TextBox::Text2, TextBox::Text3, TextBox::Text6, TextBox::Text7 }) {
            view.setText(box, "2013");
        }
        view.setText(TextBox::Text4, "5");
    }

    void select(OptionButton button) { view.setOptionOn(button, true); }

    MemoryWindowView view;
    testing::ScriptedDialogs dialogs;
};

TEST_F(WindowChecks, ByYearChecksTheByYearPairAndCorrectsItsEndYear)
{
    // Option1 checks the Text2 and Text3 pair: the end 2013 is before the start 2015, so Text3
    // becomes 2015.
    select(OptionButton::Option1);
    view.setText(TextBox::Text2, "2015");
    view.setText(TextBox::Text7, "1900");
    dialogs.expect(MessageRequest::inputProblem(kStartAfterEnd));
    EXPECT_TRUE(CheckPeriodOptions(view, dialogs, kThisYear).has_value());
    EXPECT_EQ(view.text(TextBox::Text3), "2015");
    EXPECT_EQ(view.text(TextBox::Text7), "1900") << "the By Month pair is not the By Year check's business";
}

TEST_F(WindowChecks, ByMonthChecksItsOwnPairAndLeavesTheByYearPairAlone)
{
    // Option3 checks the Text6 and Text7 pair: 2013 to 2030 spans 17 years, so Text7 becomes 2013,
    // while the wrong Text2 and Text3 pair is left as it is.
    select(OptionButton::Option3);
    view.setText(TextBox::Text6, "2013");
    view.setText(TextBox::Text7, "2030");
    view.setText(TextBox::Text2, "2015");
    view.setText(TextBox::Text3, "2013");
    dialogs.expect(MessageRequest::inputProblem(kMonthModeSpan));
    EXPECT_TRUE(CheckPeriodOptions(view, dialogs, kThisYear).has_value());
    EXPECT_EQ(view.text(TextBox::Text7), "2013");
    EXPECT_EQ(view.text(TextBox::Text3), "2013");

    // Corrected once, the pair passes.
    EXPECT_FALSE(CheckPeriodOptions(view, dialogs, kThisYear).has_value());
}

TEST_F(WindowChecks, EachModeChecksItsOwnBoxesFirstAndAnEmptyOrWordyBoxIsAProblem)
{
    const struct {
        OptionButton mode;
        TextBox box;
        const char* text;
        const char* corrected;
        std::string problem;
    } cases[] = {
        { OptionButton::Option3, TextBox::Text6, "", "2031", kYearTooEarly },
        { OptionButton::Option3, TextBox::Text7, "next", "2031", kYearTooEarly },
        { OptionButton::Option1, TextBox::Text2, "1969", "2031", kYearTooEarly },
        { OptionButton::Option1, TextBox::Text3, "", "2031", kYearTooEarly },
        { OptionButton::Option2, TextBox::Text4, "", "1", kTooFewWeeks },
        { OptionButton::Option2, TextBox::Text4, "250", "100", kTooManyWeeks },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(controlName(c.box)) + " \"" + c.text + "\"");
        // Puts the boxes back to valid values before each case, since the fixture is set up only
        // once for the whole loop.
        SetUp();
        select(c.mode);
        view.setText(c.box, c.text);
        dialogs.expect(MessageRequest::inputProblem(c.problem));
        // The result names the box at fault, and exactly the one queued message was shown.
        EXPECT_EQ(CheckPeriodOptions(view, dialogs, kThisYear), c.box);
        EXPECT_EQ(view.text(c.box), c.corrected);
        EXPECT_EQ(dialogs.pending(), 0U);
    }
    // A two-digit year passes as the box's own check takes it; the pair then holds.
    select(OptionButton::Option3);
    // "13" is written back as 2013; with Text7 at 2013 the pair then holds.
    view.setText(TextBox::Text6, "13");
    EXPECT_EQ(CheckPeriodOptions(view, dialogs, kThisYear), std::nullopt);
    EXPECT_EQ(view.text(TextBox::Text6), "2013");
}

} // namespace
} // namespace penmoor
