#include "spreadsheet/numberformat/decimaldigits.h"
#include "spreadsheet/numberformat/formatcode.h"

#include <algorithm>
#include <cmath>

namespace penmoor::numberformat {

namespace {

enum class NumberPart { Integer, Fraction, Exponent };

// The part of the number that the placeholders after `token` show: a decimal point starts the
// fraction, an exponent mark the exponent.
NumberPart partAfter(const Token& token, NumberPart part)
{
    if (token.kind == TokenKind::DecimalPoint && part == NumberPart::Integer) {
        return NumberPart::Fraction;
    }
    return token.kind == TokenKind::Exponent ? NumberPart::Exponent : part;
}

// The digit placeholders of a section by the part of the number they show.
struct Placeholders {
    std::vector<const Token*> integer;
    std::vector<const Token*> fraction;
    std::vector<const Token*> exponent;
};

Placeholders placeholders(const std::vector<Token>& tokens)
{
    Placeholders places;
    NumberPart part = NumberPart::Integer;
    for (const Token& token : tokens) {
        part = partAfter(token, part);
        if (token.kind == TokenKind::Digit) {
            (part == NumberPart::Integer           ? places.integer
                    : part == NumberPart::Fraction ? places.fraction
                                                   : places.exponent)
                .push_back(&token);
        }
    }
    return places;
}

// The power of ten taken out of a value for the scientific form: the integer placeholders hold
// one digit, or in the engineering form (##0.0E+0) a multiple of their count of them.
int scientificExponent(double value, const Placeholders& places)
{
    const int magnitude = decimalExponent(value);
    const int integerPlaces = std::max(static_cast<int>(places.integer.size()), 1);
    const bool engineering = integerPlaces > 1
        && std::any_of(places.integer.begin(), places.integer.end(), [](const Token* t) { return t->text == "#"; });
    int exponent = engineering
        ? static_cast<int>(std::floor(static_cast<double>(magnitude) / integerPlaces)) * integerPlaces
        : magnitude - (integerPlaces - 1);
    const int fractionPlaces = static_cast<int>(places.fraction.size());
    if (fixedDigits(value / std::pow(10.0, exponent), fractionPlaces).integer.size()
        > static_cast<std::size_t>(integerPlaces)) {
        exponent += engineering ? integerPlaces : 1; // rounding carried into one more digit
    }
    return exponent;
}

// One fraction digit per placeholder: trailing zeros under # vanish ('\0') and under ? become
// spaces.
std::string fractionDigits(std::string digits, const std::vector<const Token*>& places)
{
    for (std::size_t k = places.size(); k-- > 0;) {
        const std::string& place = places[k]->text;
        if (digits[k] != '0' || place == "0") {
            break;
        }
        digits[k] = place == "?" ? ' ' : '\0';
    }
    return digits;
}

// Writes a number into the tokens of a section, one token at a time.
class DigitWriter {
public:
    DigitWriter(const FormatSection& section, double value)
        : m_section(section)
        , m_places(placeholders(section.tokens))
    {
        value = std::fabs(value);
        for (int k = 0; k < section.percentCount; ++k) {
            value *= 100.0;
        }
        for (int k = 0; k < section.scaleCommas; ++k) {
            value /= 1000.0;
        }
        if (section.hasExponent && value != 0.0) {
            m_exponent = scientificExponent(value, m_places);
            value /= std::pow(10.0, m_exponent);
        }
        FixedDigits digits = fixedDigits(value, static_cast<int>(m_places.fraction.size()));
        m_integer = std::move(digits.integer);
        m_fraction = fractionDigits(std::move(digits.fraction), m_places.fraction);
    }

    std::string write(bool withSign, std::size_t& fillOffset)
    {
        if (withSign) {
            m_out.push_back('-');
        }
        for (const Token& token : m_section.tokens) {
            m_part = partAfter(token, m_part);
            writeToken(token, fillOffset);
        }
        return std::move(m_out);
    }

private:
    void writeToken(const Token& token, std::size_t& fillOffset)
    {
        switch (token.kind) {
        case TokenKind::Digit:
            if (m_part == NumberPart::Integer) {
                writeIntegerPlace(token);
            } else if (m_part == NumberPart::Fraction) {
                writeFractionPlace();
            } else {
                writeExponentPlace();
            }
            break;
        case TokenKind::DecimalPoint:
            m_out.push_back('.');
            break;
        case TokenKind::Exponent:
            writeExponentMark(token);
            break;
        case TokenKind::Percent:
        case TokenKind::Literal:
            m_out += token.text;
            break;
        case TokenKind::Fill:
            if (fillOffset == std::string::npos) {
                fillOffset = m_out.size();
            }
            break;
        default:
            break;
        }
    }

    // The placeholders take the integer digits from the right; the leftmost one also takes all
    // the digits that are left over. Beyond the digits, 0 shows a zero and ? a space.
    void writeIntegerPlace(const Token& place)
    {
        const int digitCount = static_cast<int>(m_integer.size());
        const int power = static_cast<int>(m_places.integer.size()) - 1 - m_integerIndex;
        if (m_integerIndex == 0) {
            for (int p = digitCount - 1; p > power; --p) {
                writeIntegerDigit(m_integer[static_cast<std::size_t>(digitCount - 1 - p)], p);
            }
        }
        if (power < digitCount) {
            writeIntegerDigit(m_integer[static_cast<std::size_t>(digitCount - 1 - power)], power);
        } else if (place.text == "0") {
            writeIntegerDigit('0', power);
        } else if (place.text == "?") {
            m_out.push_back(' ');
        }
        ++m_integerIndex;
    }

    // The digit for the power of ten `power`, with the thousands separator that follows it.
    void writeIntegerDigit(char digit, int power)
    {
        m_out.push_back(digit);
        if (m_section.groupThousands && power > 0 && power % 3 == 0) {
            m_out.push_back(',');
        }
    }

    void writeFractionPlace()
    {
        const char digit = m_fraction[static_cast<std::size_t>(m_fractionIndex++)];
        if (digit != '\0') {
            m_out.push_back(digit);
        }
    }

    // The exponent's digits, padded to its placeholders; the first one takes the extra digits.
    void writeExponentPlace()
    {
        const int places = static_cast<int>(m_places.exponent.size());
        const std::string text = integerText(m_exponent < 0 ? -m_exponent : m_exponent, places);
        if (m_exponentIndex == 0) {
            m_out += text.substr(0, text.size() - static_cast<std::size_t>(places - 1));
        } else {
            m_out.push_back(text[text.size() - static_cast<std::size_t>(places - m_exponentIndex)]);
        }
        ++m_exponentIndex;
    }

    // E or e, then the exponent's sign: always for E+, only when negative for E-.
    void writeExponentMark(const Token& token)
    {
        m_out.push_back(token.text[0]);
        if (m_exponent < 0) {
            m_out.push_back('-');
        } else if (token.text[1] == '+') {
            m_out.push_back('+');
        }
    }

    const FormatSection& m_section;
    Placeholders m_places;
    std::string m_integer; // without leading zeros; empty for a zero integer part
    std::string m_fraction;
    int m_exponent = 0;
    NumberPart m_part = NumberPart::Integer;
    int m_integerIndex = 0;
    int m_fractionIndex = 0;
    int m_exponentIndex = 0;
    std::string m_out;
};

} // namespace

std::string placeDigits(const FormatSection& section, double value, bool withSign, std::size_t& fillOffset)
{
    return DigitWriter(section, value).write(withSign, fillOffset);
}

} // namespace penmoor::numberformat
