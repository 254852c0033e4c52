/*
 * Turns any key into a settings key of lower-case letters, digits, '-', '_' and '.' only, so
 * distinct keys stay distinct.
 */
#include "shell/qt/settingskeycodec.h"

namespace penmoor {

std::string encodeSettingsKey(std::string_view key)
{
    // No non-empty key encodes to a lone ".", since every '.' it writes is followed by two hex
    // digits.
    if (key.empty()) {
        return ".";
    }
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string encoded;
    // Two characters per byte is a guess; escaped bytes take three and may grow the string
    // further.
    encoded.reserve(key.size() * 2);
    for (const char c : key) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-') {
            encoded += c;
        } else if (c >= 'A' && c <= 'Z') {
            encoded += '_';
            encoded += static_cast<char>(c - 'A' + 'a');
        } else {
            // Without the cast, a byte like 0xc3 would be negative where char is signed; unsigned,
            // 0xc3 >> 4 is 12, giving 'c'.
            const auto byte = static_cast<unsigned char>(c);
            encoded += '.';
            encoded += hexDigits[byte >> 4];
            encoded += hexDigits[byte & 0x0f];
        }
    }
    return encoded;
}

} // namespace penmoor
