/*
 * Tests how applyFormat stores each edit at the coarsest level that still gives every cell its
 * intended effective style. The levels are the sheet, a column, a row, and runs of cells within a
 * row. Tests also cover how border edits spread to cells and their neighbours. The helpers edit
 * styles through applyFormat lambdas. setBorder expands a BorderIndex through borderTargets into
 * cell blocks and sides. Results are read back through effectiveStyle and by counting the runs
 * stored in each row.
 */
#include "spreadsheet/workbook/formatting.h"
#include "spreadsheet/workbook/workbook.h"

#include <utility>

#include <gtest/gtest.h>

namespace penmoor::engine {
namespace {

class SheetFormats : public ::testing::Test {
protected:
    void fill(const Region& region, int colorIndex)
    {
        applyFormat(styles, sheet, region,
            [colorIndex](CellStyle& style) { style.fillColorIndex = static_cast<std::uint8_t>(colorIndex); });
    }
    void bold(const Region& region)
    {
        applyFormat(styles, sheet, region, [](CellStyle& style) { style.font.bold = true; });
    }
    void setBorder(const Region& region, BorderIndex border, LineStyle line)
    {
        // Clearing also asks borderTargets for the neighbouring cells, so the line they show on
        // the shared edge goes too. Setting touches only the region. Cleared edges get the
        // automatic colour, set ones colour 16.
        const bool clearing = line == LineStyle::None;
        for (const EdgeTarget& target : borderTargets(region, border, clearing)) {
            applyFormat(styles, sheet, target.cells, [&](CellStyle& style) {
                style.edge(target.side) = { line, clearing ? kAutomaticColor : std::uint8_t(16) };
            });
        }
    }
    void setAllBorders(const Region& region)
    {
        for (BorderIndex border : { BorderIndex::EdgeLeft, BorderIndex::EdgeTop, BorderIndex::EdgeBottom,
                 BorderIndex::EdgeRight, BorderIndex::InsideVertical, BorderIndex::InsideHorizontal })
            setBorder(region, border, LineStyle::Thin);
    }
    const CellStyle& at(int row, int column) const { return styles.style(sheet.effectiveStyle({ row, column })); }
    int fillAt(int row, int column) const { return at(row, column).fillColorIndex; }
    // Counts the cell-style runs stored in a row; a row with no data counts zero.
    std::size_t runsIn(int row) const
    {
        const RowData* data = sheet.rowData(row);
        return data ? data->styleRuns.size() : 0;
    }
    LineStyle edgeAt(int row, int column, EdgeSide side) const { return at(row, column).edge(side).line; }

    Workbook workbook = Workbook::withDefaultSheets();
    Sheet& sheet = workbook.sheet(0);
    StyleTable& styles = workbook.styles();
};

TEST_F(SheetFormats, WholeSheetFormatIsStoredOnceAndReachesEveryCell)
{
    fill(Region::wholeSheet(), 2);
    // Stored as the sheet's own style, with no row, column or cell entries. The used range
    // therefore stays A1.
    EXPECT_EQ(sheet.lastStoredRow(), 0);
    EXPECT_FALSE(sheet.columnStyle(1));
    EXPECT_EQ(fillAt(1, 1), 2);
    EXPECT_EQ(fillAt(65536, 256), 2);
    EXPECT_EQ(sheet.usedRange(), Region::cell(1, 1));
}

TEST_F(SheetFormats, LaterCommandsWinWhereRowAndColumnFormatsMeet)
{
    fill(Region::wholeSheet(), 2);
    fill(Region::columns(3, 3), 3);
    fill(Region::rows(5, 5), 4);
    bold(Region::columns(3, 4));

    struct Expected {
        int row, column, fill;
        bool bold;
    };
    // Where C and D meet row 5, the row's fill of 4 beats column C's 3, and the later bold on
    // columns C:D applies on top. D6 takes the sheet fill 2 with column D's bold. Column E gets no
    // bold.
    for (const Expected& e : { Expected { 5, 3, 4, true }, Expected { 5, 4, 4, true }, Expected { 6, 3, 3, true },
             Expected { 6, 4, 2, true }, Expected { 5, 5, 4, false }, Expected { 6, 5, 2, false },
             Expected { 65536, 4, 2, true } }) {
        EXPECT_EQ(fillAt(e.row, e.column), e.fill) << e.row << "," << e.column;
        EXPECT_EQ(at(e.row, e.column).font.bold, e.bold) << e.row << "," << e.column;
    }
    // Row 5 carries one format of its own, and only C5:D5 need formats of their own.
    EXPECT_TRUE(sheet.rowStyle(5));
    ASSERT_EQ(runsIn(5), 1u);
    EXPECT_EQ(sheet.rowData(5)->styleRuns[0].firstColumn, 3);
    EXPECT_EQ(sheet.rowData(5)->styleRuns[0].lastColumn, 4);
    EXPECT_EQ(runsIn(6), 0u);
}

TEST_F(SheetFormats, CellsGetFormatsOfTheirOwnOnlyWhereTheResultDiffers)
{
    fill(Region::wholeSheet(), 2);
    // Filling with the colour the cells already show stores nothing, so no runs appear and the
    // used range stays A1.
    fill({ 2, 2, 4, 4 }, 2);
    EXPECT_EQ(runsIn(2), 0u);
    EXPECT_EQ(sheet.usedRange(), Region::cell(1, 1));

    fill({ 2, 2, 4, 4 }, 5);
    fill(Region::cell(3, 3), 6);
    EXPECT_EQ(runsIn(2), 1u);
    // Row 3 holds three runs: B3 with 5, C3 with 6 and D3 with 5. Rows 2 and 4 hold a single run
    // B:D.
    EXPECT_EQ(runsIn(3), 3u);
    EXPECT_EQ(fillAt(3, 2), 5);
    EXPECT_EQ(fillAt(3, 3), 6);
    EXPECT_EQ(fillAt(3, 5), 2);
    // Back to one run once the middle cell matches its neighbours again.
    fill(Region::cell(3, 3), 5);
    // Once C3 matches its neighbours, the three runs merge into one.
    EXPECT_EQ(runsIn(3), 1u);
    EXPECT_EQ(sheet.usedRange(), (Region { 2, 2, 4, 4 }));
}

TEST_F(SheetFormats, AFullyBorderedLargeTableCostsOneRunPerRow)
{
    // The table is 32768 rows by 136 columns. Inside and outline borders give every table cell
    // four thin edges, so each row is one run of one style. This keeps both the run count and the
    // style table small.
    const Region table { 4, 2, 32771, 137 };
    fill(Region::wholeSheet(), 2);
    setAllBorders(table);
    applyFormat(styles, sheet, table, [](CellStyle& style) { style.numberFormat = "#,##0"; });

    std::size_t runs = 0;
    for (int row = table.firstRow; row <= table.lastRow; ++row)
        runs += runsIn(row);
    EXPECT_EQ(runs, static_cast<std::size_t>(table.rowCount()));
    EXPECT_LT(styles.size(), 40u);
    const CellStyle& corner = at(4, 2);
    for (EdgeSide side : { EdgeSide::Left, EdgeSide::Right, EdgeSide::Top, EdgeSide::Bottom })
        EXPECT_EQ(corner.edge(side), (Edge { LineStyle::Thin, 16 }));
    EXPECT_EQ(corner.numberFormat, "#,##0");
    EXPECT_EQ(corner.fillColorIndex, 2);
    // B3 keeps no bottom edge because setting borders never writes to neighbours.
    EXPECT_EQ(edgeAt(3, 2, EdgeSide::Bottom), LineStyle::None);
    EXPECT_EQ(sheet.usedRange(), table);
}

TEST_F(SheetFormats, ClearingLinesTakesTheNeighboursEdgesAndKeepsNoRowFormat)
{
    const Region grid { 4, 2, 10, 12 };
    setAllBorders(grid);
    // A spacer row inside the grid loses its left, right and inner vertical lines.
    for (BorderIndex border : { BorderIndex::EdgeLeft, BorderIndex::EdgeRight, BorderIndex::InsideVertical })
        setBorder(Region::rows(6, 6), border, LineStyle::None);
    for (int column = 2; column <= 12; ++column) {
        EXPECT_EQ(edgeAt(6, column, EdgeSide::Left), LineStyle::None) << column;
        EXPECT_EQ(edgeAt(6, column, EdgeSide::Right), LineStyle::None) << column;
        EXPECT_EQ(edgeAt(6, column, EdgeSide::Top), LineStyle::Thin) << column;
    }
    EXPECT_EQ(edgeAt(5, 2, EdgeSide::Left), LineStyle::Thin);
    // The whole-row edit leaves no row style. The cells B6:L6 differ from the other row-6 cells
    // only in their top and bottom lines, so they are stored as one run.
    EXPECT_FALSE(sheet.rowStyle(6));
    EXPECT_EQ(runsIn(6), 1u);

    // Clearing an edge of C5 takes the touching line of its neighbour away too, on every side.
    const struct {
        BorderIndex cleared;
        int row;
        int column;
        EdgeSide touching;
    } neighbours[]
        = { { BorderIndex::EdgeLeft, 5, 2, EdgeSide::Right }, { BorderIndex::EdgeRight, 5, 4, EdgeSide::Left },
              { BorderIndex::EdgeTop, 4, 3, EdgeSide::Bottom }, { BorderIndex::EdgeBottom, 6, 3, EdgeSide::Top } };
    // Each cleared side of C5 also clears the touching side of B5, D5, C4 or C6 respectively.
    for (const auto& n : neighbours) {
        setBorder(Region::cell(5, 3), n.cleared, LineStyle::None);
        EXPECT_EQ(edgeAt(n.row, n.column, n.touching), LineStyle::None) << n.row << " " << n.column;
    }
    // Neither C5 nor B5 now carries the line, so nothing is visible there.
    EXPECT_EQ(visibleBorder(styles, sheet, Region::cell(5, 3), BorderIndex::EdgeLeft).line, LineStyle::None);
}

TEST_F(SheetFormats, VisibleBorderReadsTheNeighbourWhenTheCellHasNoEdge)
{
    setBorder(Region::cell(1, 1), BorderIndex::EdgeRight, LineStyle::Medium);
    // Only A1's right edge is set. B1's left and the inside line of A1:B1 still show it by reading
    // the neighbour. A single cell has no inside line, and A1's left and top face the sheet's
    // edge.
    EXPECT_EQ(visibleBorder(styles, sheet, Region::cell(1, 2), BorderIndex::EdgeLeft).line, LineStyle::Medium);
    EXPECT_EQ(visibleBorder(styles, sheet, { 1, 1, 1, 2 }, BorderIndex::InsideVertical).line, LineStyle::Medium);
    EXPECT_EQ(visibleBorder(styles, sheet, Region::cell(1, 1), BorderIndex::InsideVertical).line, LineStyle::None);
    EXPECT_EQ(visibleBorder(styles, sheet, Region::cell(1, 1), BorderIndex::EdgeLeft).line, LineStyle::None);
    EXPECT_EQ(visibleBorder(styles, sheet, Region::cell(1, 1), BorderIndex::EdgeTop).line, LineStyle::None);
}

TEST(BorderTargets, OutlineInsideAndNeighboursOfABlock)
{
    // For B4:P51, EdgeLeft with neighbours gives the left side of B4:B51 and the right side of
    // A4:A51. Inside lines always give two targets, even without neighbours: every column but the
    // last on its right, and every column but the first on its left.
    const Region block { 4, 2, 51, 16 };
    using T = EdgeTarget;
    const struct {
        BorderIndex border;
        bool neighbours;
        std::vector<EdgeTarget> expected;
    } cases[] = {
        { BorderIndex::EdgeLeft, false, { T { { 4, 2, 51, 2 }, EdgeSide::Left } } },
        { BorderIndex::EdgeLeft, true,
            { T { { 4, 2, 51, 2 }, EdgeSide::Left }, T { { 4, 1, 51, 1 }, EdgeSide::Right } } },
        { BorderIndex::EdgeRight, true,
            { T { { 4, 16, 51, 16 }, EdgeSide::Right }, T { { 4, 17, 51, 17 }, EdgeSide::Left } } },
        { BorderIndex::EdgeTop, true,
            { T { { 4, 2, 4, 16 }, EdgeSide::Top }, T { { 3, 2, 3, 16 }, EdgeSide::Bottom } } },
        { BorderIndex::EdgeBottom, false, { T { { 51, 2, 51, 16 }, EdgeSide::Bottom } } },
        { BorderIndex::InsideVertical, true,
            { T { { 4, 2, 51, 15 }, EdgeSide::Right }, T { { 4, 3, 51, 16 }, EdgeSide::Left } } },
        { BorderIndex::InsideHorizontal, false,
            { T { { 4, 2, 50, 16 }, EdgeSide::Bottom }, T { { 5, 2, 51, 16 }, EdgeSide::Top } } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(borderTargets(block, c.border, c.neighbours), c.expected) << static_cast<int>(c.border);

    // At the sheet's edges there is no neighbour, and a single cell has no inside lines.
    EXPECT_EQ(borderTargets(Region::cell(1, 1), BorderIndex::EdgeLeft, true).size(), 1u);
    EXPECT_EQ(borderTargets(Region::cell(1, 1), BorderIndex::EdgeTop, true).size(), 1u);
    EXPECT_EQ(borderTargets(Region::cell(65536, 256), BorderIndex::EdgeRight, true).size(), 1u);
    EXPECT_TRUE(borderTargets(Region::cell(3, 3), BorderIndex::InsideVertical, true).empty());
    EXPECT_TRUE(borderTargets(Region::rows(3, 3), BorderIndex::InsideHorizontal, true).empty());
}

TEST_F(SheetFormats, ClearingFormatsShowsTheDefaultFormatButKeepsSizes)
{
    fill(Region::wholeSheet(), 2);
    fill(Region::columns(3, 3), 3);
    sheet.setRowHeight(2, 30.0);
    sheet.setColumnWidth(3, 20.0);

    applyFormat(styles, sheet, { 2, 2, 3, 3 }, [](CellStyle& style) { style.font.italic = true; });
    // Cleared cells return to the default style outright, even where a column format covered them.
    // C4, outside the cleared block, still shows column C's fill, and B2 keeps its italic.
    sheet.clearFormats({ 2, 3, 3, 3 });
    EXPECT_EQ(sheet.effectiveStyle({ 2, 3 }), kDefaultStyleId);
    EXPECT_EQ(fillAt(4, 3), 3);
    EXPECT_TRUE(at(2, 2).font.italic);

    sheet.clearFormats(Region::wholeSheet());
    EXPECT_EQ(sheet.effectiveStyle({ 2, 2 }), kDefaultStyleId);
    EXPECT_EQ(sheet.effectiveStyle({ 9, 3 }), kDefaultStyleId);
    EXPECT_EQ(sheet.rowHeight(2), 30.0);
    EXPECT_EQ(sheet.columnWidth(3), 20.0);
    // Sizes survive the clear. The used range shrinks to C2, where the sized row 2 and sized
    // column C meet.
    EXPECT_EQ(sheet.usedRange(), Region::cell(2, 3));
}

// The runs of a row give every cell the format effectiveStyle gives it: the cell's own, else the
// row's, else the column's, else the sheet's, over any stretch of columns.
TEST_F(SheetFormats, StyleRunsOfARowAreTheCellsEffectiveFormats)
{
    fill(Region::wholeSheet(), 2);
    fill(Region::columns(4, 6), 3);
    fill(Region::rows(5, 5), 4);
    fill({ 3, 5, 5, 8 }, 5);
    bold({ 5, 2, 5, 2 });
    StyleRuns runs;
    // For each row and column window, the runs must start and end at the window's edges and adjoin
    // without gaps. Neighbouring runs must differ in style, and every cell must match
    // effectiveStyle.
    for (const int row : { 1, 3, 5 }) {
        for (const auto& [first, last] : { std::pair { 1, 10 }, std::pair { 5, 5 }, std::pair { 6, 256 } }) {
            sheet.effectiveStyleRuns(row, first, last, runs);
            ASSERT_FALSE(runs.empty());
            EXPECT_EQ(runs.front().firstColumn, first);
            EXPECT_EQ(runs.back().lastColumn, last);
            for (std::size_t k = 0; k < runs.size(); ++k) {
                if (k > 0) {
                    EXPECT_EQ(runs[k].firstColumn, runs[k - 1].lastColumn + 1) << "row " << row;
                    EXPECT_NE(runs[k].style, runs[k - 1].style) << "row " << row;
                }
                for (int column = runs[k].firstColumn; column <= runs[k].lastColumn; ++column) {
                    EXPECT_EQ(runs[k].style, sheet.effectiveStyle({ row, column })) << row << ", " << column;
                }
            }
        }
    }
}

} // namespace
} // namespace penmoor::engine
