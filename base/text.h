#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace penmoor {

// Keywords, function names and format codes compare without regard to the case of ASCII
// letters only, so that no other letter can pass for one of theirs.
constexpr char toAsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// Sheet names and texts in formulas compare after Unicode simple case folding (the full
// table of Unicode 14), so "Übersicht" and "übersicht" are equal. Negative, zero or positive
// as a sorts before, with or after b in the order of the folded code points.
int compareFoldingCase(std::string_view a, std::string_view b);
bool equalsFoldingCase(std::string_view a, std::string_view b);

// Decodes the code point of the sequence at text[at], whose first byte is 0x80 or more, and
// moves at past it. A malformed sequence (a stray byte, a cut sequence, an overlong form, a
// surrogate) gives nothing and moves past the bytes it used; the file formats store U+FFFD in
// its place.
std::optional<char32_t> decodeUtf8Sequence(std::string_view text, std::size_t& at);

// The same for any character. Most text is ASCII, which is decoded here without a call.
inline std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    return decodeUtf8Sequence(text, at);
}

bool isValidUtf8(std::string_view text);

// The length in UTF-16 units, the measure of every text limit of the .xls format; a
// malformed sequence counts as the one U+FFFD that replaces it there.
std::size_t utf16Length(std::string_view text);

// The bytes of the character that starts at text[at] (at < text.size()): those the decoder
// uses for it, so a malformed sequence counts as the bytes its U+FFFD replaces.
std::size_t characterLength(std::string_view text, std::size_t at);

// The first count characters (code points) of the text, never cutting one in two.
std::string_view leadingCharacters(std::string_view text, std::size_t count);

} // namespace penmoor
