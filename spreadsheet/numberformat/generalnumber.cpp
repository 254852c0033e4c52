/*
 * Lists the texts a number may take in the General format, longest first, each at most 11
 * characters plus any minus sign. Fixed-point forms come first, with fewer and fewer decimals, but
 * only when the first significant digit lies between 10^-4 and 10^10. Scientific forms follow,
 * with five down to zero mantissa decimals. Trailing fraction zeros are dropped, so many passes
 * yield the same text, and only one copy is kept.
 */
#include "spreadsheet/numberformat/generalnumber.h"

#include "spreadsheet/numberformat/decimaldigits.h"

#include <algorithm>

namespace penmoor::numberformat {

namespace {

constexpr int kMaxCharacters = 11;
constexpr int kLargestFixedExponent = 10; // 11 integer digits
constexpr int kSmallestFixedExponent = -4; // 0.0001

void addForm(std::vector<std::string>& forms, std::string form, bool negative)
{
    // The length is checked before the sign goes on, so a minus sign never pushes a form out. A
    // carry can still overflow, as 99999999999.5 giving 100000000000, which is dropped.
    if (static_cast<int>(form.size()) > kMaxCharacters) {
        return;
    }
    if (negative) {
        form.insert(form.begin(), '-');
    }
    // Only repeats next to each other are caught. For example, 2.5 comes out as "2.5" for every
    // decimal count from 9 down to 1.
    if (forms.empty() || forms.back() != form) {
        forms.push_back(std::move(form));
    }
}

void addFixedForms(std::vector<std::string>& forms, double value, int exponent, bool negative)
{
    const int integerDigits = std::max(exponent + 1, 1);
    // The first pass fills 11 characters with the integer digits, the point and the decimals. For
    // 123.456, integerDigits is 3, so it starts at 7 decimals.
    for (int decimals = std::max(kMaxCharacters - integerDigits - 1, 0); decimals >= 0; --decimals) {
        FixedDigits digits = fixedDigits(value, decimals);
        if (digits.isZero()) {
            return; // rounded away: the scientific forms say more
        }
        while (!digits.fraction.empty() && digits.fraction.back() == '0') {
            digits.fraction.pop_back();
        }
        std::string form = digits.integer.empty() ? "0" : digits.integer;
        if (!digits.fraction.empty()) {
            form += '.' + digits.fraction;
        }
        addForm(forms, std::move(form), negative);
    }
}

void addScientificForms(std::vector<std::string>& forms, double value, bool negative)
{
    for (int decimals = 5; decimals >= 0; --decimals) {
        ScientificDigits digits = scientificDigits(value, decimals);
        while (digits.digits.size() > 1 && digits.digits.back() == '0') {
            digits.digits.pop_back();
        }
        std::string form(1, digits.digits.front());
        if (digits.digits.size() > 1) {
            form += '.' + digits.digits.substr(1);
        }
        form += digits.exponent < 0 ? "E-" : "E+";
        // The exponent has at least two digits, as in E+05 or E-12.
        form += integerText(digits.exponent < 0 ? -digits.exponent : digits.exponent, 2);
        addForm(forms, std::move(form), negative);
    }
}

} // namespace

std::vector<std::string> generalNumberForms(double value)
{
    std::vector<std::string> forms;
    if (value == 0.0) {
        forms.emplace_back("0");
        return forms;
    }
    const bool negative = value < 0;
    const int exponent = decimalExponent(value);
    if (exponent >= kSmallestFixedExponent && exponent <= kLargestFixedExponent) {
        addFixedForms(forms, value, exponent, negative);
    }
    addScientificForms(forms, value, negative);
    return forms;
}

} // namespace penmoor::numberformat
