/*
 * Builds engine workbooks and checks what sheetRegion copies out of a block of a sheet: sizes,
 * palette, styles turned into CellFormat values, shown values and merges moved to block-relative
 * positions. It also runs a conditional format through layOutPicture and takes a block of 20,000
 * whole rows.
 */
#include "spreadsheet/layout/geometry.h"
#include "spreadsheet/layout/picturelayout.h"
#include "spreadsheet/layout/workbookregion.h"
#include "tests/spreadsheet/layout/fakemetrics.h"

#include <map>

#include <gtest/gtest.h>

namespace penmoor::picture {
namespace {

class WorkbookRegionTest : public ::testing::Test {
protected:
    engine::Workbook workbook;
    // The sheet is a reference into workbook, which is declared first and so built first.
    engine::Sheet& sheet = workbook.addSheet("CashFlow");
};

TEST_F(WorkbookRegionTest, SizesFormatsValuesAndMergesOfTheBlock)
{
    sheet.setColumnWidth(2, 32.0);
    sheet.setRowHeight(3, 27.75);
    engine::CellStyle style;
    style.font.bold = true;
    style.font.sizePoints = 19.0;
    style.font.colorIndex = 12;
    style.fillColorIndex = 43;
    style.numberFormat = "#,##0";
    style.edge(engine::EdgeSide::Right) = { engine::LineStyle::Thin, 16 };
    style.edge(engine::EdgeSide::Top) = { engine::LineStyle::Hair, engine::kAutomaticColor };
    style.horizontal = engine::HorizontalAlignment::Right;
    style.vertical = engine::VerticalAlignment::Center;
    style.wrapText = true;
    sheet.setCellStyle({ 3, 2 }, workbook.styles().intern(style));
    sheet.setContent({ 3, 2 }, engine::CellContent(1234.0));
    sheet.setContent({ 4, 3 }, engine::CellContent(std::string("label")));
    engine::Formula formula;
    formula.cachedValue = 42.0;
    sheet.setContent({ 2, 3 }, engine::CellContent(formula));
    sheet.setContent({ 9, 9 }, engine::CellContent(true)); // outside the block
    sheet.merge({ 4, 3, 5, 4 });

    // The block spans rows 2 to 5 and columns 2 to 4, so block positions below subtract 2 from
    // each coordinate; only row 3 and column 2 have sizes set.
    const SheetRegion region = sheetRegion(workbook, sheet, { 2, 2, 5, 4 });
    EXPECT_EQ(region.columnWidths, (std::vector<double> { 32.0, engine::kDefaultColumnWidthCharacters, 8.43 }));
    EXPECT_EQ(region.rowHeights, (std::vector<double> { 12.75, 27.75, 12.75, 12.75 }));
    EXPECT_EQ(region.palette[0], workbook.palette()[0]);

    // Block cell (1,0) is sheet cell (3,2); a Hair edge comes out as Hairline and colour indexes
    // pass through unchanged.
    const CellFormat& format = region.formatAt(1, 0);
    EXPECT_TRUE(format.font.bold);
    EXPECT_EQ(format.font.sizePoints, 19.0);
    EXPECT_EQ(format.fontColorIndex, 12);
    EXPECT_EQ(format.fillColorIndex, 43);
    EXPECT_EQ(format.numberFormat, "#,##0");
    EXPECT_EQ(format.right, (Edge { BorderWeight::Thin, 16 }));
    EXPECT_EQ(format.top, (Edge { BorderWeight::Hairline, kAutomaticColor }));
    EXPECT_FALSE(format.left.isSet());
    EXPECT_EQ(format.horizontal, HorizontalAlignment::Right);
    EXPECT_EQ(format.vertical, VerticalAlignment::Center);
    EXPECT_TRUE(format.wrap);
    // A cell with no style set gets the default CellFormat.
    EXPECT_EQ(region.formatAt(0, 0), CellFormat {});

    // Cell (9,9) lies outside the block, leaving three values, here ordered by row: (2,3), (3,2),
    // (4,3).
    ASSERT_EQ(region.values.size(), 3u);
    EXPECT_EQ(region.values[0].row, 0);
    EXPECT_EQ(region.values[0].column, 1);
    EXPECT_EQ(region.values[0].value, xl::Value(42.0)); // a formula shows its result
    EXPECT_EQ(region.values[1].value, xl::Value(1234.0));
    EXPECT_EQ(region.values[2].value, xl::Value(std::string("label")));

    // Merge {4,3,5,4} is moved by the block's top-left corner to rows 2 to 3 and columns 1 to 2.
    ASSERT_EQ(region.merges.size(), 1u);
    EXPECT_EQ(region.merges[0].firstRow, 2);
    EXPECT_EQ(region.merges[0].firstColumn, 1);
    EXPECT_EQ(region.merges[0].lastRow, 3);
    EXPECT_EQ(region.merges[0].lastColumn, 2);
}

// Numbers that meet a conditional format are drawn in its colour; text, numbers that do not
// meet it and numbers outside its block keep the font's.
TEST_F(WorkbookRegionTest, ConditionalFontColoursOverTheCellsOwn)
{
    // Cells in row 1, columns 1 to 3, that are less than 0 take palette colour 3, which is
    // workbook.palette()[2].
    sheet.conditionalFormats().push_back({ { 1, 1, 1, 3 }, engine::Comparison::Less, 0, 3 });
    sheet.setContent({ 1, 1 }, engine::CellContent(-5.0));
    sheet.setContent({ 1, 2 }, engine::CellContent(engine::Formula { {}, -1.0 }));
    sheet.setContent({ 1, 3 }, engine::CellContent(4.0));
    sheet.setContent({ 2, 1 }, engine::CellContent(-2.0));
    sheet.setContent({ 2, 2 }, engine::CellContent(std::string("-x")));

    const PictureLayout picture = layOutPicture(sheetRegion(workbook, sheet, { 1, 1, 2, 3 }), FakeMetrics());
    std::map<std::string, std::uint32_t> colours;
    for (const TextLine& line : picture.texts) {
        colours[line.text] = line.rgb;
    }
    // "4" does not meet the condition, so its colour stands for the font's own.
    const std::uint32_t automatic = colours.at("4");
    EXPECT_EQ(colours.at("-5"), paletteRgb(workbook.palette()[2]));
    EXPECT_EQ(colours.at("-1"), paletteRgb(workbook.palette()[2]));
    EXPECT_NE(automatic, paletteRgb(workbook.palette()[2]));
    EXPECT_EQ(colours.at("-2"), automatic);
    EXPECT_EQ(colours.at("-x"), automatic);
}

TEST_F(WorkbookRegionTest, ABlockIsTakenWholeHoweverLarge)
{
    // Far more than a picture in one piece could hold: 256 columns of 64 pixels, 20,000 rows.
    const SheetRegion region = sheetRegion(workbook, sheet, engine::Region::rows(1, 20000));
    EXPECT_EQ(region.columnCount(), 256);
    EXPECT_EQ(region.rowCount(), 20000);
    // Blank cells of the default look need no format runs at all.
    for (const std::vector<FormatRun>& runs : region.formatRuns) {
        EXPECT_TRUE(runs.empty());
    }
}

} // namespace
} // namespace penmoor::picture
