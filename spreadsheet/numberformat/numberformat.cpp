/*
 * Applies a parsed format code to a cell value. show sorts by the value's type: numbers go to a
 * section chosen by sign or condition, and that section renders them as digits, a date or time,
 * General forms or literals only, while text goes to the text section or shows unchanged.
 * FormatSection::assemble joins a section's literal tokens with a replacement for one kind of
 * placeholder, and General, literal-only and text output all use it. kind reads flags of the
 * number sections, and formatKind and isDateFormat parse the code again on every call.
 */
#include "spreadsheet/numberformat/numberformat.h"

#include "spreadsheet/numberformat/errortext.h"
#include "spreadsheet/numberformat/formatcode.h"
#include "spreadsheet/numberformat/generalnumber.h"

#include <algorithm>
#include <cmath>

namespace penmoor::numberformat {

namespace {

ShownForm plainForm(std::string text)
{
    ShownForm form;
    form.text = std::move(text);
    return form;
}

// The section that shows a number. Without conditions the sections go by sign: one section
// takes every number; two take positive and zero, then negative; three take positive, negative,
// zero. With a condition, the first section whose condition holds, or that has none. Never more
// than three sections, the fourth being text's.
std::optional<std::size_t> sectionFor(const std::vector<FormatSection>& sections, double x)
{
    // Sections past the third belong to text, so they never take a number; with four sections
    // numeric is 3.
    const std::size_t numeric = std::min<std::size_t>(sections.size(), 3);
    const auto first = sections.begin();
    const auto end = first + static_cast<long>(numeric);
    if (std::none_of(first, end, [](const FormatSection& s) { return s.condition.has_value(); })) {
        if (numeric == 1) {
            return 0;
        }
        if (numeric == 2) {
            return x < 0 ? 1 : 0;
        }
        // Three sections without conditions: 5 takes section 0, -5 section 1 and 0 section 2.
        return x > 0 ? 0 : x < 0 ? 1 : 2;
    }
    // A section without a condition takes any number that reaches it, so in [>100]0;0 the number
    // 50 goes to the second section; if every section has a condition and none holds, no section
    // is chosen.
    const auto chosen
        = std::find_if(first, end, [x](const FormatSection& s) { return !s.condition || s.condition->matches(x); });
    return chosen == end ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(chosen - first));
}

ShownValue showNumber(const std::vector<FormatSection>& sections, double x)
{
    ShownValue shown;
    shown.isNumber = true;
    const std::optional<std::size_t> chosen = sectionFor(sections, x);
    // Empty forms make the cell show "#" signs.
    if (!chosen) {
        return shown; // no section takes this number
    }
    const FormatSection& section = sections[*chosen];
    if (section.hasText && !section.hasDigits && !section.hasGeneral && !section.isDateTime) {
        // A text-only format shows numbers as General does.
        for (std::string& text : generalNumberForms(x)) {
            shown.forms.push_back(plainForm(std::move(text)));
        }
        return shown;
    }
    // A section of its own for negative numbers, or a condition, leaves the sign to the code.
    const bool withSign = x < 0 && *chosen != 1 && !section.condition;
    shown.color = section.color;
    // A negative serial has no date, so a date or time section leaves the forms empty and the cell
    // shows "#" signs.
    if (!(section.isDateTime && x < 0)) {
        shown.forms = section.showNumber(x, withSign);
    }
    return shown;
}

// Text goes into the fourth section, or into a single section that has a text placeholder;
// otherwise it shows as it is.
ShownValue showText(const std::vector<FormatSection>& sections, const std::string& text)
{
    // With two or three sections and no fourth, text never goes through the code, even when a
    // section holds @.
    const FormatSection* textSection = sections.size() >= 4 ? &sections[3]
        : sections.size() == 1 && sections[0].hasText       ? &sections[0]
                                                            : nullptr;
    ShownValue shown;
    if (textSection) {
        shown.color = textSection->color;
        shown.forms.push_back(textSection->showText(text));
    } else {
        // Text shown as it is keeps the font's colour, since shown.color stays None.
        shown.forms.push_back(plainForm(text));
    }
    return shown;
}

} // namespace

// One form per replacement, in the same order. Each token of kind `replaced` takes the
// replacement, literals and percent signs keep their text, only the first fill token marks the
// fill position, and every other token adds nothing.
std::vector<ShownForm> FormatSection::assemble(const std::vector<std::string>& replacements, TokenKind replaced) const
{
    std::vector<ShownForm> forms;
    for (const std::string& replacement : replacements) {
        ShownForm form;
        for (const Token& token : tokens) {
            if (token.kind == replaced) {
                form.text += replacement;
            } else if (token.kind == TokenKind::Literal || token.kind == TokenKind::Percent) {
                form.text += token.text;
            } else if (token.kind == TokenKind::Fill && form.fillOffset == std::string::npos) {
                form.fillOffset = form.text.size();
                form.fillCharacter = token.text;
            }
        }
        forms.push_back(std::move(form));
    }
    return forms;
}

// placeDigits sets fillOffset only at a fill token, so the search below always finds one when it
// is set; both keep the first fill token.
ShownForm FormatSection::showDigits(double value, bool withSign) const
{
    ShownForm form;
    form.text = placeDigits(*this, value, withSign, form.fillOffset);
    if (form.fillOffset != std::string::npos) {
        const auto fill
            = std::find_if(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == TokenKind::Fill; });
        form.fillCharacter = fill->text;
    }
    return form;
}

// The first flag that holds decides: a date or time comes before digit placeholders, and those
// come before General.
std::vector<ShownForm> FormatSection::showNumber(double value, bool withSign) const
{
    if (isDateTime) {
        return showDateTime(value);
    }
    if (hasDigits) {
        return { showDigits(value, withSign) };
    }
    if (hasGeneral) {
        // The General forms are built from the magnitude and take a minus only when withSign is
        // set, so in General;(General) -5 shows (5).
        return assemble(generalNumberForms(withSign ? -std::fabs(value) : std::fabs(value)), TokenKind::General);
    }
    // Only literals, or nothing at all: the number itself does not show.
    std::vector<ShownForm> forms = assemble({ std::string() }, TokenKind::General);
    if (withSign) {
        forms.front().text.insert(forms.front().text.begin(), '-');
    }
    return forms;
}

ShownForm FormatSection::showText(const std::string& text) const
{
    // Exactly one form, since assemble gets one replacement.
    return assemble({ text }, TokenKind::TextValue).front();
}

NumberFormat::NumberFormat(std::string_view code)
    : m_sections(parseFormatCode(code))
{
}

// Defined here, where formatcode.h makes FormatSection complete, because destroying or moving the
// vector of sections needs the complete type.
NumberFormat::~NumberFormat() = default;
NumberFormat::NumberFormat(NumberFormat&&) noexcept = default;
NumberFormat& NumberFormat::operator=(NumberFormat&&) noexcept = default;

ShownValue NumberFormat::show(const xl::Value& value) const
{
    if (const auto* number = std::get_if<double>(&value)) {
        return showNumber(m_sections, *number);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return showText(m_sections, *text);
    }
    ShownValue shown;
    // Booleans and errors ignore the sections and their colour.
    if (const auto* flag = std::get_if<bool>(&value)) {
        shown.forms.push_back(plainForm(*flag ? "TRUE" : "FALSE"));
    } else if (const auto* error = std::get_if<xl::ErrorValue>(&value)) {
        shown.forms.push_back(plainForm(std::string(errorText(*error))));
    } else {
        // Any other alternative shows one empty form, not an empty list, so it never turns into
        // "#" signs.
        shown.forms.push_back(ShownForm {});
    }
    return shown;
}

FormatKind NumberFormat::kind() const
{
    // Only the first three sections count; a fourth, text section never changes the kind.
    const auto end = m_sections.begin() + static_cast<long>(std::min<std::size_t>(m_sections.size(), 3));
    // Elapsed is checked first, so a section that is marked both elapsed and date-time reports
    // Elapsed.
    if (std::any_of(m_sections.begin(), end, [](const FormatSection& s) { return s.isElapsed; })) {
        return FormatKind::Elapsed;
    }
    if (std::any_of(m_sections.begin(), end, [](const FormatSection& s) { return s.isDateTime; })) {
        return FormatKind::DateTime;
    }
    return FormatKind::Number;
}

FormatKind formatKind(std::string_view code)
{
    return NumberFormat(code).kind();
}

bool isDateFormat(std::string_view code)
{
    return formatKind(code) != FormatKind::Number;
}

GeneralSide generalSide(const xl::Value& value)
{
    if (std::holds_alternative<double>(value)) {
        return GeneralSide::Right;
    }
    if (std::holds_alternative<bool>(value) || std::holds_alternative<xl::ErrorValue>(value)) {
        return GeneralSide::Center;
    }
    // Strings and any other alternative fall to the left.
    return GeneralSide::Left;
}

} // namespace penmoor::numberformat
