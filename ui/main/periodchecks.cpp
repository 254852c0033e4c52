/*
 * Checks and corrects the main window's year and week boxes. Pure checks turn a box's text into a
 * value plus an optional message. settle then shows the message, if there is one, and writes the
 * value back. The window-level functions only choose which boxes go through it and in what order.
 */
#include "ui/main/periodchecks.h"

#include "model/numbertext.h"

#include <vector>

namespace penmoor {

namespace {

constexpr std::string_view kChangeYear = "\r\nPlease change year to necessary value.";
constexpr std::string_view kChangeWeeks = "\r\nPlease change week's number to necessary value.";

std::int64_t wholeNumber(std::string_view text)
{
    // For example "2024.5" rounds to 2024 and "2025.5" rounds to 2026.
    return roundHalfToEven(numericValue(text));
}

std::string_view modeName(PeriodMode mode)
{
    switch (mode) {
    case PeriodMode::ByMonth:
        return "Month mode";
    case PeriodMode::ByYear:
        return "Year mode";
    case PeriodMode::ByWeek:
        // By Week, and any value outside the enum, leave the switch and get "Week mode".
        break;
    }
    return "Week mode";
}

// Shows the problem, if any, and writes the value back in every case.
bool settle(MainWindowView& view, TextBox box, Dialogs& dialogs, const CheckedValue& checked)
{
    if (checked.problem) {
        dialogs.showMessage(MessageRequest::inputProblem(*checked.problem));
    }
    view.setText(box, std::to_string(checked.value));
    return checked.problem.has_value();
}

} // namespace

CheckedValue checkYear(std::string_view text, int currentYear)
{
    std::int64_t year = wholeNumber(text);
    // Two-digit years: "24" becomes 2024. A negative number lands here too: -5 becomes 1995.
    if (year < 100) {
        year += 2000;
    }
    // For example 1969 is replaced by the current year, and the message is returned with it.
    if (year < kEarliestYear) {
        return { currentYear, "Year can't be less then 1970." + std::string(kChangeYear) };
    }
    return { year, std::nullopt };
}

CheckedValue checkWeeks(std::string_view text)
{
    const std::int64_t weeks = wholeNumber(text);
    // 0 becomes 1 and 150 becomes 100, each with its own message.
    if (weeks < kFewestWeeks) {
        return { kFewestWeeks, "Week number can't be less then 1." + std::string(kChangeWeeks) };
    }
    if (weeks > kMostWeeks) {
        return { kMostWeeks, "Week number can't be greater then 100." + std::string(kChangeWeeks) };
    }
    return { weeks, std::nullopt };
}

CheckedValue checkYearToBuild(std::string_view text, int currentYear)
{
    // Catches a box with no leading number, such as an empty box or "abc". checkYear would read it
    // as 0 and accept it as 2000.
    if (scanLeadingNumber(text).length == 0) {
        return { currentYear, "Year can't be less then 1970." + std::string(kChangeYear) };
    }
    return checkYear(text, currentYear);
}

CheckedValue checkYearPair(PeriodMode mode, std::string_view startText, std::string_view endText)
{
    const std::int64_t start = wholeNumber(startText);
    const std::int64_t end = wholeNumber(endText);
    if (mode == PeriodMode::ByWeek) {
        return { end, std::nullopt };
    }
    // Both failures give back the start year, which settle writes into the end box.
    if (start > end) {
        return { start, "Start year can't be greater then end year." + std::string(kChangeYear) };
    }
    const int span = mode == PeriodMode::ByMonth ? kMonthModeYearSpan : kYearModeYearSpan;
    // The span limit includes its end: By Month allows 2020 to 2030 (10 years) but not 2020 to
    // 2031 (11).
    if (end - start > span) {
        return { start,
            "Start year can't be greater then end year by more then " + std::to_string(span) + " years in "
                + std::string(modeName(mode)) + "." + std::string(kChangeYear) };
    }
    return { end, std::nullopt };
}

YearPair yearPairOf(PeriodMode mode)
{
    if (mode == PeriodMode::ByMonth) {
        return { TextBox::Text6, TextBox::Text7 };
    }
    return { TextBox::Text2, TextBox::Text3 };
}

bool ValidateYear(MainWindowView& view, TextBox box, Dialogs& dialogs, int currentYear)
{
    return settle(view, box, dialogs, checkYear(view.text(box), currentYear));
}

bool ValidateWeeks(MainWindowView& view, TextBox box, Dialogs& dialogs)
{
    return settle(view, box, dialogs, checkWeeks(view.text(box)));
}

std::optional<TextBox> CheckPeriodOptions(MainWindowView& view, Dialogs& dialogs, int currentYear)
{
    const PeriodMode mode = periodMode(view);
    const YearPair pair = yearPairOf(mode);
    std::vector<TextBox> boxes = { TextBox::Text4 };
    if (mode != PeriodMode::ByWeek) {
        // By Month and By Year check their two year boxes; By Week checks only Text4.
        boxes = { pair.start, pair.end };
    }
    for (const TextBox box : boxes) {
        const CheckedValue checked
            = box == TextBox::Text4 ? checkWeeks(view.text(box)) : checkYearToBuild(view.text(box), currentYear);
        if (settle(view, box, dialogs, checked)) {
            return box;
        }
    }
    // Runs on the texts the loop has just corrected, so "24" is compared as 2024. In By Week it
    // reports nothing, but it still writes Text3's whole number back.
    if (settle(view, pair.end, dialogs, checkYearPair(mode, view.text(pair.start), view.text(pair.end)))) {
        return pair.end;
    }
    return std::nullopt;
}

void settlePeriodBoxes(MainWindowView& view, int currentYear)
{
    for (const TextBox box : { TextBox::Text2, TextBox::Text3, TextBox::Text6, TextBox::Text7 }) {
        // All four year boxes are settled whatever the mode, and the pair is not compared.
        view.setText(box, std::to_string(checkYearToBuild(view.text(box), currentYear).value));
    }
    view.setText(TextBox::Text4, std::to_string(checkWeeks(view.text(TextBox::Text4)).value));
}

} // namespace penmoor
