/*
 * Tests how stored strings are read back. readStoredBoolean and booleanText convert a flag to and
 * from text, and readStoredCount parses a count within a limit.
 */
#include "model/storedvalue.h"

#include <gtest/gtest.h>

namespace penmoor {
namespace {

// "True" and "False" match in any case and with surrounding spaces, and a plain number is true
// unless zero. Empty text and any other word, such as "yes", "Truex" or "1x", give the fallback.
TEST(StoredBoolean, AcceptsBooleanTextsAndNumbersOnly)
{
    const struct {
        const char* text;
        bool fallback;
        bool expected;
    } cases[] = {
        { "True", false, true },
        { "tRUE", false, true },
        { "FALSE", true, false },
        { " True ", false, true },
        { "1", false, true },
        { "0", true, false },
        { "0.0", true, false },
        { "2.5", false, true },
        { "", true, true },
        { "", false, false },
        { "yes", true, true },
        { "Truex", false, false },
        { "1x", false, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readStoredBoolean(c.text, c.fallback), c.expected)
            << '"' << c.text << "\" with fallback " << c.fallback;
    }
    // Flags are written capitalised, as in the stored entries.
    EXPECT_EQ(booleanText(true), "True");
    EXPECT_EQ(booleanText(false), "False");
}

// Only whole numbers from 1 up to the limit count. "44.0" is accepted and 32769 is one past the
// limit. Zero, fractions, trailing text, exponents and overflowing digits all give nullopt.
TEST(StoredCount, AcceptsWholeNumbersInRange)
{
    const struct {
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        { "44", 44 },
        { " 44 ", 44 },
        { "44.0", 44 },
        { "32768", 32768 },
        { "32769", std::nullopt },
        { "0", std::nullopt },
        { "44.5", std::nullopt },
        { "", std::nullopt },
        { "44abc", std::nullopt },
        { "1e3", std::nullopt },
        { "99999999999999999999", std::nullopt },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readStoredCount(c.text, 32768), c.expected) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace penmoor
