/*
 * Tests the three number helpers. numericValue reads the leading number of a text. roundHalfToEven
 * turns a double into a saturated int32. numberText writes a double back as text.
 */
#include "model/numbertext.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

// Spaces are skipped anywhere in the number ("20 13" gives 2013, "- 1 2.5" gives -12.5). Reading
// stops at a second point, a second sign, an exponent letter or a hex 'x'. No digits at all reads
// as 0.
TEST(NumericValue, ReadsTheLeadingNumber)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        { "2013", 2013 },
        { "", 0 },
        { "  42", 42 },
        { "20 13", 2013 },
        { "-12.5x", -12.5 },
        { "- 1 2.5", -12.5 },
        { ".5", 0.5 },
        { "5.", 5 },
        { "1.2.3", 1.2 },
        { "--5", 0 },
        { "5-3", 5 },
        { ".", 0 },
        { "1e3", 1 },
        { "0x1F", 0 },
        { "0.0000000000000000000001", 1e-22 },
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(numericValue(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Too many digits clamp to the largest finite double rather than infinity. A digit too small to
// represent reads as 0. A hundred thousand leading zeros do not stop the digits after them.
TEST(NumericValue, SaturatesOnWildInput)
{
    const std::string huge(400, '9');
    EXPECT_EQ(numericValue(huge), std::numeric_limits<double>::max());
    EXPECT_EQ(numericValue("-" + huge), -std::numeric_limits<double>::max());
    EXPECT_EQ(numericValue("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(numericValue(std::string(100000, '0') + "12"), 12.0);
}

// Exact halves go to the even neighbour, so -2.5 gives -2 and -3.5 gives -4. Values outside int32
// clamp to its ends, including 2147483647.5, whose even neighbour 2147483648 is just out of range.
// NaN gives 0.
TEST(RoundHalfToEven, RoundsHalvesToTheEvenNeighbourAndSaturates)
{
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {
        { 6.5, 6 },
        { 0.5, 0 },
        { -0.5, 0 },
        { -2.5, -2 },
        { -3.5, -4 },
        { 2.4999, 2 },
        { 2.5001, 3 },
        { 99999999999.0, std::numeric_limits<std::int32_t>::max() },
        { -99999999999.0, std::numeric_limits<std::int32_t>::min() },
        { 2147483647.5, std::numeric_limits<std::int32_t>::max() },
        { 2147483646.5, 2147483646 },
        { -2147483648.5, std::numeric_limits<std::int32_t>::min() },
        { std::numeric_limits<double>::infinity(), std::numeric_limits<std::int32_t>::max() },
        { -std::numeric_limits<double>::infinity(), std::numeric_limits<std::int32_t>::min() },
        { std::nan(""), 0 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfToEven(c.value), c.expected) << c.value;
    }
}

// Integral values print with no point, and -0.0 prints as "0". The cases fit fifteen significant
// digits: 0.1 + 0.2 comes out as "0.3", 1/3 keeps fifteen threes, and 1e20 switches to exponent
// form while a fifteen-digit integer does not.
TEST(NumberText, WritesIntegralValuesWithoutAPoint)
{
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        { 2013, "2013" },
        { 2013.5, "2013.5" },
        { -0.0, "0" },
        { 0.1 + 0.2, "0.3" },
        { 1e20, "1e+20" },
        { 123456789012345, "123456789012345" },
        { 1.0 / 3, "0.333333333333333" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(c.value), c.expected) << c.value;
    }
}

} // namespace
} // namespace penmoor
