/*
 * Checks the conversions from column widths in characters and row heights in points to whole
 * pixels against fixed tables that include zero, negative and largest values.
 */
#include "spreadsheet/layout/geometry.h"

#include <gtest/gtest.h>

namespace penmoor::picture {
namespace {

TEST(GeometryTest, ColumnWidthsInCharactersBecomePixels)
{
    struct Case {
        double characters;
        int pixels;
    };
    const Case cases[] = {
        { 8.43, 64 }, // the default width
        { 1.0, 12 },
        { 32.0, 229 },
        { 0.08, 1 },
        { 0.0, 0 },
        { 255.0, 1790 },
        { -1.0, 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(columnWidthToPixels(c.characters), c.pixels) << c.characters << " characters";
    }
}

TEST(GeometryTest, RowHeightsInPointsBecomePixels)
{
    struct Case {
        double points;
        int pixels;
    };
    // Each row case is points times 4/3: 12.75 gives 17, and 409 gives 545.33, which comes out as
    // 545.
    const Case cases[] = {
        { 12.75, 17 },
        { 11.25, 15 },
        { 3.75, 5 },
        { 0.0, 0 },
        { 409.0, 545 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowHeightToPixels(c.points), c.pixels) << c.points << " points";
    }
}

} // namespace
} // namespace penmoor::picture
