/*
 * Turns a double into decimal digit strings. significant() prints the absolute value with
 * std::to_chars in scientific form with 15 significant digits and splits the text into a digit
 * string and an exponent. roundTo() then cuts that string, rounding halves away from zero.
 * fixedDigits places the rounded digits around a decimal point, and scientificDigits keeps them as
 * a mantissa. Zero, infinities and NaN give an empty digit string, which every caller here treats
 * as zero.
 */
#include "spreadsheet/numberformat/decimaldigits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace penmoor::numberformat {

namespace {

constexpr int kSignificantDigits = 15;

// The absolute value as 15 significant digits d1 d2 ... d15 with value = d1.d2...d15 x 10^exponent.
struct Significant {
    std::string digits; // empty for zero
    int exponent = 0;
};

Significant significant(double value)
{
    Significant result;
    value = std::fabs(value);
    if (value == 0.0 || !std::isfinite(value)) {
        return result;
    }
    // Forty characters hold the longest 15-digit scientific text, such as 1.23456789012345e+308,
    // which has 21 characters.
    std::array<char, 40> buffer {};
    auto [end, ec] = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, kSignificantDigits - 1);
    if (ec != std::errc()) {
        return result;
    }
    const std::string text(buffer.data(), end);
    // Scientific output always has an 'e'. For 2.675 the text is 2.67500000000000e+00, giving the
    // digits 267500000000000 and exponent 0.
    const auto ePos = text.find('e');
    for (std::size_t i = 0; i < ePos; ++i) {
        if (text[i] != '.') {
            result.digits.push_back(text[i]);
        }
    }
    // atoi reads the sign too, so e-05 gives -5.
    result.exponent = std::atoi(text.c_str() + ePos + 1);
    return result;
}

// Rounds the digit string to its first `keep` digits, halves away from zero; a carry out of the
// first digit adds a digit in front and raises the exponent.
void roundTo(Significant& number, int keep)
{
    // A negative keep means every digit lies below the last kept place, so the number becomes
    // zero.
    if (keep < 0) {
        number.digits.clear();
        return;
    }
    if (keep >= static_cast<int>(number.digits.size())) {
        return;
    }
    // Only the first dropped digit decides, because the digits are already limited to 15. For
    // 267500000000000 with keep 3 it is '5', so the result is 268.
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (!up) {
        return;
    }
    int i = keep - 1;
    // Trailing nines become zeros. For 9995 with keep 3, 999 turns into 000, then a '1' goes in
    // front with exponent + 1, leaving one digit more than keep.
    while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9') {
        number.digits[static_cast<std::size_t>(i)] = '0';
        --i;
    }
    if (i >= 0) {
        ++number.digits[static_cast<std::size_t>(i)];
    } else {
        number.digits.insert(number.digits.begin(), '1');
        ++number.exponent;
    }
}

} // namespace

bool FixedDigits::isZero() const
{
    return integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
}

FixedDigits fixedDigits(double value, int decimals)
{
    FixedDigits result;
    Significant number = significant(value);
    if (!number.digits.empty()) {
        // Keeps digits down to the 10^-decimals place. For 0.006 with 2 decimals, keep is 0, the
        // '6' rounds up, and the digits become 1 with exponent -2, that is 0.01.
        roundTo(number, number.exponent + 1 + decimals);
    }
    // Place the digits around the decimal point: digit k stands for 10^(exponent - k).
    const int count = static_cast<int>(number.digits.size());
    if (!number.digits.empty()) {
        // A negative exponent runs no pass, so the integer stays empty. Places past the digits
        // show '0'.
        for (int power = number.exponent; power >= 0; --power) {
            const int k = number.exponent - power;
            result.integer.push_back(k < count ? number.digits[static_cast<std::size_t>(k)] : '0');
        }
    }
    for (int place = 1; place <= decimals; ++place) {
        // A negative k stands before the first digit. For digits 1 with exponent -2 the fraction
        // is 01.
        const int k = number.exponent + place;
        result.fraction.push_back(
            !number.digits.empty() && k >= 0 && k < count ? number.digits[static_cast<std::size_t>(k)] : '0');
    }
    return result;
}

ScientificDigits scientificDigits(double value, int decimals)
{
    ScientificDigits result;
    Significant number = significant(value);
    if (number.digits.empty()) {
        // Zero gives decimals + 1 zeros with exponent 0.
        result.digits.assign(static_cast<std::size_t>(decimals) + 1, '0');
        return result;
    }
    roundTo(number, decimals + 1);
    // A carry can leave one digit too many. For 9.96 with 1 decimal, rounding gives 100 with
    // exponent 1, and this resize trims it to 10.
    number.digits.resize(static_cast<std::size_t>(decimals) + 1, '0');
    result.digits = number.digits;
    result.exponent = number.exponent;
    return result;
}

int decimalExponent(double value)
{
    return significant(value).exponent;
}

std::string integerText(long long value, int minimumDigits)
{
    std::array<char, 24> buffer {};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value < 0 ? -value : value);
    std::string digits(buffer.data(), ec == std::errc() ? end : buffer.data());
    if (static_cast<int>(digits.size()) < minimumDigits) {
        digits.insert(0, static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
    }
    // The sign goes on after padding, so -5 with minimumDigits 2 gives -05.
    return value < 0 ? "-" + digits : digits;
}

} // namespace penmoor::numberformat
