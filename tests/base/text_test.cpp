#include "base/text.h"

#include <gtest/gtest.h>

namespace penmoor::engine {
namespace {

TEST(Text, FoldingCaseMatchesTheLettersOfEveryScript)
{
    // Title case, the final sigma, Cherokee (which folds to the capital) and letters beyond
    // the 16-bit range too.
    const std::pair<const char*, const char*> same[] = {
        { "Sheet1", "SHEET1" },
        { "Übersicht", "übersicht" },
        { "Ǆ", "ǅ" },
        { "ΣΟΣ", "σος" },
        { "ẞ", "ß" },
        { "Ꭰ", "ꭰ" },
        { "Ａ", "ａ" },
        { "𐐀", "𐐨" },
    };
    for (const auto& [a, b] : same) {
        EXPECT_TRUE(equalsFoldingCase(a, b)) << a << " " << b;
        EXPECT_EQ(compareFoldingCase(b, a), 0) << a << " " << b;
    }
    // Simple folding maps one character to one: ß is not "ss", and dotted İ is not i.
    const std::pair<const char*, const char*> different[] = {
        { "ß", "ss" },
        { "İ", "i" },
        { "a", "ä" },
        { "Sheet1", "Sheet1 " },
    };
    for (const auto& [a, b] : different)
        EXPECT_FALSE(equalsFoldingCase(a, b)) << a << " " << b;

    EXPECT_LT(compareFoldingCase("abc", "ABD"), 0);
    EXPECT_GT(compareFoldingCase("b", "A"), 0);
    EXPECT_LT(compareFoldingCase("AB", "abc"), 0);
    EXPECT_GT(compareFoldingCase("ä", "Z"), 0);

    // Keywords stay ASCII-only: the long s (which folds to s) does not spell FALSE.
    EXPECT_TRUE(equalsIgnoringCase("false", "FALSE"));
    EXPECT_FALSE(equalsIgnoringCase("FALſE", "FALSE"));
    EXPECT_TRUE(equalsFoldingCase("FALſE", "FALSE"));
}

TEST(Text, LengthsAreUtf16UnitsAndMalformedBytesCountAsTheirReplacement)
{
    const struct {
        std::string text;
        std::size_t units;
        bool valid;
        std::size_t firstLength; // bytes of the first character
    } cases[] = {
        { "", 0, true, 0 }, { "abc", 3, true, 1 }, { "é€", 2, true, 2 }, { "😀", 2, true, 4 },
        { "\xC3\x28", 2, false, 1 }, // a cut sequence, then "("
        { "\xFF\xFE", 2, false, 1 }, // two stray bytes
        { "\xE0\x80\x80", 1, false, 3 }, // an overlong form
        { "\xED\xA0\x80", 1, false, 3 }, // a surrogate
        { "\xF0\x9F\x98", 1, false, 3 }, // cut at the end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf16Length(c.text), c.units) << c.text;
        EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.text;
        if (!c.text.empty()) {
            EXPECT_EQ(characterLength(c.text, 0), c.firstLength) << c.text;
        }
    }
}

TEST(Text, LeadingCharactersNeverCutACharacter)
{
    EXPECT_EQ(leadingCharacters("Übersicht", 1), "Ü");
    EXPECT_EQ(leadingCharacters("😀x", 1), "😀");
    EXPECT_EQ(leadingCharacters("ab", 5), "ab");
    EXPECT_EQ(leadingCharacters("ab", 0), "");
    EXPECT_EQ(leadingCharacters("a\xC3", 2), "a\xC3"); // a cut sequence at the end is kept whole
}

} // namespace
} // namespace penmoor::engine
