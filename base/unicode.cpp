/*
 * Converts between UTF-8 and UTF-16 without ever failing. One direction decodes with the shared
 * decoder and splits code points above U+FFFF into surrogate pairs; the other joins valid pairs
 * and re-encodes through the local encoder.
 */
#include "base/unicode.h"

#include "base/text.h"

#include <cstdint>

namespace penmoor {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void encodeUtf8(char32_t code, std::string& out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        // Four bytes reach U+10FFFF, the largest value a surrogate pair can produce below.
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

std::u16string utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    assignUtf16(text, out);
    return out;
}

void assignUtf16(std::string_view text, std::u16string& out)
{
    out.clear();
    // One unit per byte always suffices: one to three bytes give one unit, four give two.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t code = decodeUtf8(text, i).value_or(kReplacement);
        if (code >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600, giving 0xD83D then 0xDC00 + 0x200 = 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
}

std::string utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // A high surrogate is joined only when a low one follows; otherwise the next branch turns
        // it into U+FFFD.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = kReplacement;
        }
        encodeUtf8(code, out);
    }
    return out;
}

} // namespace penmoor
