#include "base/unicode.h"

#include <gtest/gtest.h>

namespace penmoor::xls {
namespace {

// Text goes into the file as UTF-16 and comes back as UTF-8, letters of every width alike.
TEST(TextConversion, RoundTripsEveryWidthOfCharacter)
{
    for (const std::string text : { "", "Cash Sales", "Übersicht €100", "Plan 😀 for 2026", "日本語の項目" }) {
        const std::u16string wide = utf8ToUtf16(text);
        EXPECT_EQ(utf16ToUtf8(wide), text);
    }
    EXPECT_EQ(utf8ToUtf16("a😀b"), (std::u16string { u'a', 0xD83D, 0xDE00, u'b' }));
}

// Broken input never drops or invents text silently: each broken piece becomes U+FFFD.
TEST(TextConversion, TurnsBrokenSequencesIntoReplacementCharacters)
{
    EXPECT_EQ(utf8ToUtf16("a\x80z"), u"a\uFFFDz"); // a lone continuation byte
    EXPECT_EQ(utf8ToUtf16("a\xE2\x82"), u"a\uFFFD"); // cut short at the end
    EXPECT_EQ(utf8ToUtf16("\xC0\xAF"), u"\uFFFD"); // an overlong form
    EXPECT_EQ(utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD"); // a surrogate written as UTF-8
    EXPECT_EQ(utf16ToUtf8(std::u16string { u'x', 0xD800 }), "x\uFFFD");
    EXPECT_EQ(utf16ToUtf8(std::u16string { 0xDC00, u'y' }), "\uFFFDy");
}

// Converting into a buffer used before leaves nothing of the earlier text.
TEST(TextConversion, ReusedBufferHoldsOnlyTheNewText)
{
    std::u16string buffer;
    assignUtf16("A much longer label than the next one", buffer);
    assignUtf16("Rent €", buffer);
    EXPECT_EQ(buffer, u"Rent €");
}

} // namespace
} // namespace penmoor::xls
