/*
 * Checks how typed cell text is read. parseCellEntry turns text, given the cell's current number
 * format, into content plus an optional format for the cell. entryText writes content back as it
 * would be typed, and numberText gives a number's general form. Calendar dates and 1900-system
 * serials are also converted in both directions, across the phantom 29 February 1900.
 */
#include "spreadsheet/formula/cellentry.h"
#include "spreadsheet/formula/dates.h"
#include "spreadsheet/formula/valuetext.h"

#include <gtest/gtest.h>

namespace penmoor::engine {
namespace {

struct EntryCase {
    const char* text;
    CellContent content;
    // nullopt means the entry brings no format of its own, so the cell keeps the one it has.
    std::optional<std::string> format;
};

TEST(CellEntry, TypedTextBecomesNumbersDatesTextOrValues)
{
    // Worked cases: "(7)" reads as -7, and "2/29/1900" is serial 60, the phantom day. The
    // two-digit year 29 means 2029 (serial 47119), while 30 means 1930 (10959). Anything that
    // fails a rule stays text: "1,00" with a short digit group, "2/30/2013" with no such day,
    // "1/1/201" with a three-digit year and "1/1/1899" before the first serial. Only the first
    // apostrophe is removed, so "''" stores "'", and empty text gives no content.
    const EntryCase cases[] = {
        { "2013", 2013.0, std::nullopt },
        { " 42 ", 42.0, std::nullopt },
        { "+7", 7.0, std::nullopt },
        { "(7)", -7.0, std::nullopt },
        { "1,000", 1000.0, "#,##0" },
        { "1,234,567.5", 1234567.5, "#,##0.00" },
        { "10%", 0.1, "0%" },
        { "1E3", 1000.0, "0.00E+00" },
        { "1/1/2013", 41275.0, "m/d/yyyy" },
        { "2/29/1900", 60.0, "m/d/yyyy" },
        { "1/1/29", 47119.0, "m/d/yyyy" },
        { "1/1/30", 10959.0, "m/d/yyyy" },
        { "TRUE", true, std::nullopt },
        { "#N/A", xl::ErrorValue::NA, std::nullopt },
        { "'2013", std::string("2013"), std::nullopt },
        { "'=1+1", std::string("=1+1"), std::nullopt },
        { "''", std::string("'"), std::nullopt },
        { "Week 1", std::string("Week 1"), std::nullopt },
        { "1-2", std::string("1-2"), std::nullopt },
        { "1,00", std::string("1,00"), std::nullopt },
        { "2/30/2013", std::string("2/30/2013"), std::nullopt },
        { "1/1/201", std::string("1/1/201"), std::nullopt },
        { "1/1/1899", std::string("1/1/1899"), std::nullopt },
        { "1e", std::string("1e"), std::nullopt },
        { ".", std::string("."), std::nullopt },
        { "--5", std::string("--5"), std::nullopt },
        { "", std::monostate {}, std::nullopt },
    };
    for (const EntryCase& c : cases) {
        // Every case starts from a General cell, so a format a case expects comes from the entry
        // itself.
        const EnteredContent entered = parseCellEntry(c.text, "General");
        EXPECT_EQ(entered.content, c.content) << '"' << c.text << '"';
        EXPECT_EQ(entered.numberFormat, c.format) << '"' << c.text << '"';
    }
}

// A date keeps a format that already shows dates; elapsed-time [h] counts as one, while #,##0
// makes the date bring m/d/yyyy. Percent and grouped-number entries keep the existing numeric
// formats shown here.
TEST(CellEntry, KeepsAFormatTheCellAlreadyHas)
{
    const struct {
        const char* text;
        const char* current;
        std::optional<std::string> format;
    } cases[] = {
        { "1/1/2013", "mmm-yy", std::nullopt },
        { "1/1/2013", "[h]", std::nullopt }, // elapsed time shows date serials too
        { "1/1/2013", "#,##0", "m/d/yyyy" },
        { "10%", "#,##0", std::nullopt },
        { "1,000", "0.00", std::nullopt },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseCellEntry(c.text, c.current).numberFormat, c.format) << c.text << " in " << c.current;
    }
}

TEST(CellEntry, ReadsBackAsTheConstantWouldBeTyped)
{
    EXPECT_EQ(entryText(41275.0, "m/d/yyyy"), "1/1/2013");
    // A whole-number serial reads back as m/d/yyyy whatever date format shows it. With a fraction,
    // as in 41275.5, it reads back as the plain number.
    EXPECT_EQ(entryText(41275.0, "mmm-yy"), "1/1/2013");
    EXPECT_EQ(entryText(41275.5, "mmm-yy"), "41275.5");
    EXPECT_EQ(entryText(0.125, "0.00%"), "12.5%");
    // Grouping is not written back, so 1000 reads as "1000", not "1,000".
    EXPECT_EQ(entryText(1000.0, "#,##0"), "1000");
    // The d in this format is quoted text, not a date code, so 0.1 reads back as a plain number.
    EXPECT_EQ(entryText(0.1, "\"d\"0"), "0.1");
    EXPECT_EQ(entryText(std::string("Week 1"), "General"), "Week 1");
    EXPECT_EQ(entryText(xl::ErrorValue::Div0, "General"), "#DIV/0!");
    EXPECT_EQ(entryText(true, "General"), "TRUE");
    // A formula reads back in canonical R1C1 form, so the C[0] offset disappears.
    EXPECT_EQ(entryText(std::get<Formula>(parseCellEntry("=R[-7]C[0]+1", "General").content), "General"), "=R[-7]C+1");
}

TEST(NumberText, GeneralFormWithFifteenDigitsAndNoLocale)
{
    // Numbers are rounded to 15 significant digits: 0.1+0.2 prints as 0.3 and 1/3 as fifteen
    // threes. -0 prints as 0, and exponents have at least two digits with a sign.
    const std::pair<double, const char*> cases[] = {
        { 0.0, "0" },
        { -0.0, "0" },
        { 2013.0, "2013" },
        { -3.5, "-3.5" },
        { 0.1 + 0.2, "0.3" },
        { 1e20, "1E+20" },
        { 1.5e-7, "1.5E-07" },
        { 123456789012345.0, "123456789012345" },
        { 1.0 / 3.0, "0.333333333333333" },
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numberText(number), text) << number;
}

TEST(Dates, SerialsAndCalendarDatesAgreeAcrossThePhantomLeapDay)
{
    // Each serial must survive the round trip through calendarDate and dateSerial, including 59 to
    // 61 around the phantom leap day and kLastDateSerial.
    for (int serial : { 1, 59, 60, 61, 41275, 41306, 41609, kLastDateSerial }) {
        const std::optional<CalendarDate> date = calendarDate(serial);
        ASSERT_TRUE(date) << serial;
        EXPECT_EQ(dateSerial(date->year, date->month, date->day), serial) << serial;
    }
    EXPECT_EQ(calendarDate(1), (CalendarDate { 1900, 1, 1 }));
    EXPECT_EQ(calendarDate(59), (CalendarDate { 1900, 2, 28 }));
    EXPECT_EQ(calendarDate(60), (CalendarDate { 1900, 2, 29 }));
    EXPECT_EQ(calendarDate(61), (CalendarDate { 1900, 3, 1 }));
    // The fraction of a serial is dropped, so 41275.75 is still 1 January 2013.
    EXPECT_EQ(calendarDate(41275.75), (CalendarDate { 2013, 1, 1 }));
    EXPECT_EQ(calendarDate(-1), std::nullopt);
    EXPECT_EQ(calendarDate(kLastDateSerial + 1), std::nullopt);
    EXPECT_EQ(dateSerial(2013, 1, 1), 41275);
    EXPECT_EQ(dateSerial(-1, 1, 1), std::nullopt);
    // Extreme month or day arguments give nullopt instead of wrapping round.
    EXPECT_EQ(dateSerial(2013, 2147483647, 1), std::nullopt);
    EXPECT_EQ(dateSerial(2013, 1, -2147483647 - 1), std::nullopt);
}

} // namespace
} // namespace penmoor::engine
