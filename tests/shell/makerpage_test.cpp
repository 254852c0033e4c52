/*
 * Checks the rule for when a draw in [0, 1) opens the maker page and that the seeded source yields
 * well-spread draws below one. The first test pins both edges of the opening band [0.06, 0.07)
 * with values just inside and just outside it.
 */
#include "shell/makerpage.h"

#include <vector>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

TEST(MakerPage, OnlyTheSeventhOfAHundredDrawsOpensThePage)
{
    struct Case {
        double r;
        bool opens;
    };
    const std::vector<Case> cases = {
        { 0.0, false },
        { 0.0599999, false },
        { 0.06, true },
        { 0.0699999, true },
        { 0.07, false },
        { 0.9999999, false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isMakerPageDraw(c.r), c.opens) << c.r;
    }
}

TEST(MakerPage, TheSeededSourceDrawsSpreadNumbersBelowOne)
{
    const UnitRandom random = seededUnitRandom();
    int sevens = 0;
    double smallest = 1, largest = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        smallest = std::min(smallest, r);
        largest = std::max(largest, r);
        sevens += isMakerPageDraw(r) ? 1 : 0;
    }
    // A smallest draw under 0.01 and a largest over 0.99 show the draws reach both ends of the
    // range.
    EXPECT_LT(smallest, 0.01);
    EXPECT_GT(largest, 0.99);
    // About one in a hundred; the bounds are wide enough never to fail by chance.
    EXPECT_GT(sevens, 700);
    EXPECT_LT(sevens, 1300);
}

} // namespace
} // namespace penmoor
