/*
 * Lays out synthetic sheet regions with FakeMetrics and checks the pixel positions of fills,
 * gridlines, borders and text lines, then the format runs a SheetRegion keeps per row and
 * LayoutIndex's search by area. Each fixture test calls makeSheet, sets formats and values, then
 * calls layout(), which reads the region as it stands, so a test may change the region and lay out
 * again. Expected numbers follow from 75-pixel columns, 20-pixel rows and FakeMetrics's 7-pixel
 * characters, ascent 10 and descent 3.
 */
#include "spreadsheet/layout/layoutindex.h"
#include "spreadsheet/layout/picturelayout.h"
#include "tests/spreadsheet/layout/fakemetrics.h"
#include "tests/spreadsheet/layout/syntheticregion.h"

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

namespace penmoor::picture {
namespace {

using Orientation = LineSegment::Orientation;

// Columns of 10 characters (75 pixels: lines at 0, 75, 150, ...) and rows of 15 points
// (20 pixels: lines at 0, 20, 40, ...), unless a test says otherwise.
class LayoutTest : public ::testing::Test {
protected:
    // Replaces the whole region, so it must run before setFormat and setValue; anything set
    // earlier is lost.
    void makeSheet(int rows, int columns, double width = 10.0, double height = 15.0)
    {
        region = test::syntheticRegion(rows, columns, width, height);
    }
    void setFormat(int row, int column, const CellFormat& format) { test::setCellFormat(region, row, column, format); }
    void setValue(int row, int column, const xl::Value& value) { test::setCellValue(region, row, column, value); }

    // Lays out afresh on each call, so a region changed after an earlier call, as with
    // showGridlines, shows in the next result.
    PictureLayout layout() const { return layOutPicture(region, metrics); }

    // Format colour indexes count from 1: index 43 reads palette[42].
    std::uint32_t palette(int index) const { return paletteRgb(region.palette[static_cast<std::size_t>(index - 1)]); }

    // Returns the first segment of the given orientation lying exactly at position whose from..to
    // range holds along, both ends included; nullptr means nothing passes through that point.
    static const LineSegment* lineAt(
        const std::vector<LineSegment>& lines, Orientation orientation, int position, int along)
    {
        for (const LineSegment& line : lines) {
            if (line.orientation == orientation && line.position == position && line.from <= along
                && along <= line.to) {
                return &line;
            }
        }
        return nullptr;
    }

    // The pointers point into picture.texts and keep its order, so they are valid only while that
    // picture lives.
    static std::vector<const TextLine*> textsIn(const PictureLayout& picture, const std::string& text)
    {
        std::vector<const TextLine*> found;
        for (const TextLine& line : picture.texts) {
            if (line.text == text) {
                found.push_back(&line);
            }
        }
        return found;
    }

    SheetRegion region;
    FakeMetrics metrics;
};

TEST_F(LayoutTest, FillsCoverTheirCellsAndHideTheGridThere)
{
    makeSheet(2, 3);
    CellFormat shaded;
    shaded.fillColorIndex = 43;
    setFormat(0, 1, shaded);
    setFormat(0, 2, shaded);
    const PictureLayout picture = layout();

    // Neighbouring cells of one colour share one box, lines included.
    ASSERT_EQ(picture.fills.size(), 1u);
    // Columns 1 and 2 run from the line at 75 to the line at 225, and row 0 ends at the line at
    // 20; the box stops one pixel past those lines, at 226 and 21.
    EXPECT_EQ(picture.fills[0].rect, (PixelRect { 75, 0, 226, 21 }));
    EXPECT_EQ(picture.fills[0].rgb, palette(43));

    // Gridlines go only where the fill covers them: x 75 is gone in row 0 (y 10) but stays in row
    // 1 (y 30), and the left edge at x 0 stays.
    EXPECT_EQ(lineAt(picture.gridlines, Orientation::Vertical, 75, 10), nullptr);
    EXPECT_EQ(lineAt(picture.gridlines, Orientation::Vertical, 150, 10), nullptr);
    EXPECT_EQ(lineAt(picture.gridlines, Orientation::Horizontal, 20, 100), nullptr);
    EXPECT_NE(lineAt(picture.gridlines, Orientation::Vertical, 75, 30), nullptr);
    EXPECT_NE(lineAt(picture.gridlines, Orientation::Horizontal, 20, 30), nullptr);
    EXPECT_NE(lineAt(picture.gridlines, Orientation::Vertical, 0, 10), nullptr);

    region.showGridlines = false;
    EXPECT_TRUE(layout().gridlines.empty());
}

TEST_F(LayoutTest, SharedBorderEdgesAreDrawnOnce)
{
    makeSheet(3, 3);
    CellFormat rightLine;
    rightLine.right = { BorderWeight::Thin, 16 };
    CellFormat leftLine;
    leftLine.left = { BorderWeight::Thin, 3 };
    // Row 0: only the left cell sets the shared edge; row 1: both do; row 2: only the right one.
    setFormat(0, 0, rightLine);
    setFormat(1, 0, rightLine);
    setFormat(1, 1, leftLine);
    setFormat(2, 1, leftLine);
    CellFormat boxed;
    boxed.top = { BorderWeight::Medium, 16 };
    boxed.bottom = { BorderWeight::Thin, kAutomaticColor };
    setFormat(2, 2, boxed);
    const PictureLayout picture = layout();

    std::vector<LineSegment> atX75;
    std::copy_if(picture.borders.begin(), picture.borders.end(), std::back_inserter(atX75),
        [](const LineSegment& l) { return l.orientation == Orientation::Vertical && l.position == 75; });
    // Rows 0 and 1 join into one line in colour 16; row 2 follows in colour 3.
    ASSERT_EQ(atX75.size(), 2u);
    // In row 1 both neighbours set the edge, and the joined line keeps colour 16 from the left
    // cell's right edge rather than 3.
    EXPECT_EQ(atX75[0].from, 0);
    EXPECT_EQ(atX75[0].to, 40);
    EXPECT_EQ(atX75[0].rgb, palette(16));
    EXPECT_EQ(atX75[1].from, 40);
    EXPECT_EQ(atX75[1].to, 60);
    EXPECT_EQ(atX75[1].rgb, palette(3));

    const LineSegment* top = lineAt(picture.borders, Orientation::Horizontal, 40, 200);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->weight, BorderWeight::Medium);
    EXPECT_EQ(top->from, 150);
    EXPECT_EQ(top->to, 225);
    const LineSegment* bottom = lineAt(picture.borders, Orientation::Horizontal, 60, 200);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->rgb, 0x000000u); // automatic
}

TEST_F(LayoutTest, TextSitsInItsCellWithGeneralAlignment)
{
    makeSheet(2, 2);
    setValue(0, 0, std::string("abc"));
    setValue(0, 1, 42.0);
    setValue(1, 0, true);
    const PictureLayout picture = layout();
    ASSERT_EQ(picture.texts.size(), 3u);

    const TextLine& text = *textsIn(picture, "abc").at(0);
    EXPECT_EQ(text.x, 3); // left: 2 pixels after the line
    EXPECT_EQ(text.baseline, 16); // bottom: descent ends a pixel above the line at 20
    EXPECT_EQ(text.clip, (PixelRect { 1, 1, 75, 20 }));

    const TextLine& number = *textsIn(picture, "42").at(0);
    EXPECT_EQ(number.x, 150 - 2 - 14); // right: ends 2 pixels before the line
    const TextLine& flag = *textsIn(picture, "TRUE").at(0);
    // The box is 70 pixels wide from x 3 and "TRUE" is 28, so it starts 21 pixels in; its baseline
    // 36 is row 1's line at 40 less one pixel and the descent of 3.
    EXPECT_EQ(flag.x, 3 + (70 - 28) / 2); // centred
    EXPECT_EQ(flag.baseline, 36);
}

TEST_F(LayoutTest, ExplicitAlignmentsAndColours)
{
    makeSheet(1, 1, 10.0, 30.0); // 40 pixels high
    CellFormat format;
    format.horizontal = HorizontalAlignment::Right;
    format.vertical = VerticalAlignment::Top;
    format.fontColorIndex = 12;
    setFormat(0, 0, format);
    setValue(0, 0, std::string("ab"));
    PictureLayout picture = layout();
    ASSERT_EQ(picture.texts.size(), 1u);
    EXPECT_EQ(picture.texts[0].x, 75 - 2 - 14);
    EXPECT_EQ(picture.texts[0].baseline, 1 + 10);
    EXPECT_EQ(picture.texts[0].rgb, palette(12));

    format.vertical = VerticalAlignment::Center;
    format.numberFormat = "[Blue]0";
    setFormat(0, 0, format);
    // setValue appends, so the earlier "ab" entry is cleared first to leave only 5 in the cell.
    region.values.clear();
    setValue(0, 0, 5.0);
    picture = layout();
    ASSERT_EQ(picture.texts.size(), 1u);
    // The cell has 39 pixel rows from y 1 and a text line takes 13 (ascent 10 plus descent 3): (39
    // - 13) / 2 = 13 puts the top at 14 and the baseline at 24.
    EXPECT_EQ(picture.texts[0].baseline, 1 + (39 - 13) / 2 + 10);
    EXPECT_EQ(picture.texts[0].rgb, 0x0000FFu);
}

TEST_F(LayoutTest, UnwrappedTextSpillsIntoEmptyNeighboursOnly)
{
    makeSheet(3, 4);
    const std::string longText(15, 'x'); // 105 pixels in a 70-pixel box
    setValue(0, 0, longText); // spills into column 1
    setValue(1, 0, longText);
    setValue(1, 1, std::string("b")); // blocks it
    CellFormat right;
    right.horizontal = HorizontalAlignment::Right;
    setFormat(2, 3, right);
    setValue(2, 3, longText); // spills to the left
    const PictureLayout picture = layout();

    const auto spilled = textsIn(picture, longText);
    ASSERT_EQ(spilled.size(), 3u);
    // Row 0 reaches the end of empty column 1 at 150; row 1 stops at 75 because (1,1) holds "b";
    // row 2, right-aligned in column 3, spills left into column 2 and starts at 193.
    EXPECT_EQ(spilled[0]->clip, (PixelRect { 1, 1, 150, 20 }));
    EXPECT_EQ(spilled[1]->clip, (PixelRect { 1, 21, 75, 40 }));
    EXPECT_EQ(spilled[2]->clip, (PixelRect { 151, 41, 300, 60 }));
    EXPECT_EQ(spilled[2]->x, 300 - 2 - 105);

    // No grid line where the text runs across; it stays where the text is clipped.
    EXPECT_EQ(lineAt(picture.gridlines, Orientation::Vertical, 75, 10), nullptr);
    EXPECT_NE(lineAt(picture.gridlines, Orientation::Vertical, 75, 30), nullptr);
    // In row 2 the line at 225, which the spilled text crosses, is gone while 150, where its clip
    // begins, stays.
    EXPECT_EQ(lineAt(picture.gridlines, Orientation::Vertical, 225, 50), nullptr);
    EXPECT_NE(lineAt(picture.gridlines, Orientation::Vertical, 150, 50), nullptr);
}

TEST_F(LayoutTest, CentredTextSpillsBothWays)
{
    makeSheet(1, 3);
    CellFormat centred;
    centred.horizontal = HorizontalAlignment::Center;
    setFormat(0, 1, centred);
    setValue(0, 1, std::string(14, 'x')); // 98 pixels, 28 more than the box
    const PictureLayout picture = layout();
    ASSERT_EQ(picture.texts.size(), 1u);
    // The 98-pixel text overruns the 70-pixel box by 14 pixels each side, reaching into columns 0
    // and 2, and starts at 78 - 14 = 64.
    EXPECT_EQ(picture.texts[0].clip, (PixelRect { 1, 1, 225, 20 }));
    EXPECT_EQ(picture.texts[0].x, 78 + (70 - 98) / 2);
}

TEST_F(LayoutTest, NumbersShortenOrShowHashSignsInsteadOfSpilling)
{
    makeSheet(3, 2, 5.0); // 40 pixels: a box of 35, five characters
    setValue(0, 0, 1234.5678); // General: shortened
    CellFormat thousands;
    thousands.numberFormat = "#,##0";
    setFormat(1, 0, thousands);
    setValue(1, 0, 1234567.0); // "1,234,567" does not fit
    CellFormat date;
    date.numberFormat = "m/d/yyyy";
    setFormat(2, 0, date);
    setValue(2, 0, -1.0); // no date at all
    const PictureLayout picture = layout();
    // "1235" is the first shortened General form of at most five characters, 28 pixels; "#####"
    // fills the 35-pixel box for the thousands and date cells.
    EXPECT_EQ(textsIn(picture, "1235").size(), 1u);
    EXPECT_EQ(textsIn(picture, "#####").size(), 2u);
    for (const TextLine& line : picture.texts) {
        EXPECT_LE(line.clip.right, 40);
    }
}

TEST_F(LayoutTest, WrappedTextBreaksBetweenWordsAndStaysInItsCell)
{
    makeSheet(1, 2, 10.0, 30.0);
    CellFormat wrapped;
    wrapped.wrap = true;
    wrapped.vertical = VerticalAlignment::Center;
    setFormat(0, 0, wrapped);
    setValue(0, 0, std::string("alpha beta gamma"));
    const PictureLayout picture = layout();
    ASSERT_EQ(picture.texts.size(), 2u);
    // "alpha beta" is 5 * 7 + 3 + 4 * 7 = 66 pixels and fits the 70-pixel box; adding " gamma"
    // would not.
    EXPECT_EQ(picture.texts[0].text, "alpha beta");
    EXPECT_EQ(picture.texts[1].text, "gamma");
    // Two lines of 13 pixels take 26 of the 39 pixel rows, leaving 6 above, so the first baseline
    // is 1 + 6 + 10 = 17.
    EXPECT_EQ(picture.texts[0].baseline, 1 + (39 - 26) / 2 + 10);
    EXPECT_EQ(picture.texts[1].baseline, picture.texts[0].baseline + 13);
    EXPECT_EQ(picture.texts[0].clip.right, 75);
}

TEST_F(LayoutTest, MergedAreasDrawAsOneCell)
{
    makeSheet(3, 3);
    region.merges.push_back({ 0, 1, 1, 2 });
    CellFormat merged;
    merged.fillColorIndex = 55;
    merged.horizontal = HorizontalAlignment::Center;
    merged.vertical = VerticalAlignment::Center;
    merged.top = { BorderWeight::Thin, 16 };
    setFormat(0, 1, merged);
    setFormat(0, 2, merged);
    setValue(0, 1, std::string("Title"));
    setValue(1, 2, std::string("hidden"));
    const PictureLayout picture = layout();

    ASSERT_EQ(picture.texts.size(), 1u);
    // The merge covers rows 0 to 1 and columns 1 to 2, and only its top-left value shows; "Title",
    // 35 pixels, is centred in the 145-pixel box from 78, at 78 + 55 = 133.
    EXPECT_EQ(picture.texts[0].clip, (PixelRect { 76, 1, 225, 40 }));
    EXPECT_EQ(picture.texts[0].x, 78 + (145 - 35) / 2);
    ASSERT_EQ(picture.fills.size(), 1u);
    // The fill covers both merged rows though only row 0's cells carry the shaded format, and no
    // border splits the merge at x 150.
    EXPECT_EQ(picture.fills[0].rect, (PixelRect { 75, 0, 226, 41 }));
    EXPECT_EQ(lineAt(picture.borders, Orientation::Vertical, 150, 10), nullptr);
    EXPECT_NE(lineAt(picture.borders, Orientation::Horizontal, 0, 200), nullptr);
}

TEST_F(LayoutTest, EveryRowIsLaidOutHoweverTallTheSheet)
{
    makeSheet(100, 2, 10.0, 409.0); // 545 pixels a row: far taller than a picture in one piece
    for (int row = 0; row < 100; ++row) {
        setValue(row, 0, static_cast<double>(row));
    }
    region.rowHeights[5] = 0.0; // a hidden row shows nothing
    const PictureLayout picture = layout();
    // Row 5 has height 0, leaving 99 visible rows of 545 pixels plus one pixel for the final line.
    EXPECT_EQ(picture.height, 99 * 545 + 1);
    EXPECT_EQ(picture.texts.size(), 99u);
    EXPECT_TRUE(textsIn(picture, "5").empty());
    ASSERT_EQ(textsIn(picture, "99").size(), 1u);
    EXPECT_EQ(textsIn(picture, "99")[0]->clip.bottom, picture.height - 1);
    for (const LineSegment& line : picture.gridlines) {
        EXPECT_LT(line.position, line.orientation == Orientation::Vertical ? picture.width : picture.height);
    }
}

// A row's formats are kept as runs: equal neighbours join, a cell set apart splits its run, and
// setting a cell back to its neighbours' format joins them again, in any order of setting.
TEST_F(LayoutTest, FormatRunsSplitAndJoin)
{
    makeSheet(3, 8);
    CellFormat shaded;
    shaded.fillColorIndex = 5;
    CellFormat bold;
    bold.font.bold = true;
    // Columns 2 to 6 are set out of order, so runs must join with neighbours on both sides as they
    // fill in.
    for (int column : { 6, 2, 4, 3, 5 }) {
        setFormat(1, column, shaded);
    }
    setFormat(1, 4, bold);
    // A run gives its start column and a format id and lasts until the next run: shaded (id 1) on
    // 2-3, bold (id 2) on 4, shaded on 5-6, and from 7 id 0, the default format.
    EXPECT_EQ(region.formatRuns[1], (std::vector<FormatRun> { { 2, 1 }, { 4, 2 }, { 5, 1 }, { 7, 0 } }));
    EXPECT_EQ(region.formatAt(1, 4), bold);
    EXPECT_EQ(region.formatAt(1, 7), CellFormat {});
    EXPECT_EQ(region.formatAt(2, 3), CellFormat {});
    setFormat(1, 4, shaded);
    setFormat(1, 7, shaded);
    EXPECT_EQ(region.formatRuns[1], (std::vector<FormatRun> { { 2, 1 } }));
    for (int column = 2; column < 8; ++column) {
        setFormat(1, column, CellFormat {});
    }
    EXPECT_TRUE(region.formatRuns[1].empty());
}

// The index finds every item that meets an area, however far the item reaches: a line down a
// whole tall column as well as a fill in one band, and nothing that stays away.
TEST(LayoutIndexTest, FindsNearAndFarReachingItemsAlike)
{
    PictureLayout layout;
    layout.width = 300;
    layout.height = 20000;
    layout.fills.push_back({ { 10, 15000, 90, 15020 }, 0xFF0000 });
    layout.borders.push_back({ Orientation::Vertical, 100, 0, 19999, 0x000000, BorderWeight::Thin });
    layout.borders.push_back({ Orientation::Horizontal, 5000, 0, 299, 0x000000, BorderWeight::Thin });
    const LayoutIndex index(layout);

    // The area spans x 0 to 120 and y 14990 to 15030: it meets the fill and the vertical line at x
    // 100, but not the horizontal line at y 5000.
    const LayoutSelection nearTheFill = index.itemsMeeting({ 0, 14990, 120, 15030 });
    EXPECT_EQ(nearTheFill.fills, std::vector<std::uint32_t> { 0 });
    EXPECT_EQ(nearTheFill.borders, std::vector<std::uint32_t> { 0 });
    EXPECT_EQ(index.itemsMeeting({ 0, 4990, 300, 19990 }).borders, (std::vector<std::uint32_t> { 0, 1 }));
    // From x 150 the area misses the fill (up to 90) and the vertical line (100), and its rows
    // miss the horizontal one at 5000.
    const LayoutSelection beside = index.itemsMeeting({ 150, 14990, 300, 15030 });
    EXPECT_TRUE(beside.fills.empty());
    EXPECT_TRUE(beside.borders.empty());
}

} // namespace
} // namespace penmoor::picture
