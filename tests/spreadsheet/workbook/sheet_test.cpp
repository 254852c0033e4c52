/*
 * Tests a sheet's stored cell content, the spans a row reports, its used range and its merged
 * areas. The sheet comes from a workbook made with default sheets. Storing a value replaces the
 * cell's content, and storing std::monostate removes the cell. Styles are interned in the
 * workbook's style table, differing only in fill colour.
 */
#include "spreadsheet/workbook/formatting.h"
#include "spreadsheet/workbook/workbook.h"

#include <gtest/gtest.h>

namespace penmoor::engine {
namespace {

class SheetContents : public ::testing::Test {
protected:
    // Equal colour indices intern to the same id, so the returned ids can be compared directly.
    StyleId styleWithFill(int colorIndex)
    {
        CellStyle style;
        style.fillColorIndex = static_cast<std::uint8_t>(colorIndex);
        return workbook.styles().intern(style);
    }

    Workbook workbook = Workbook::withDefaultSheets();
    Sheet& sheet = workbook.sheet(0);
};

TEST_F(SheetContents, StoresReplacesAndRemovesContent)
{
    sheet.setContent({ 2, 3 }, 2013.0);
    sheet.setContent({ 2, 1 }, std::string("Label"));
    sheet.setContent({ 2, 2 }, true);
    sheet.setContent({ 2, 3 }, xl::ErrorValue::Div0);
    ASSERT_NE(sheet.content({ 2, 3 }), nullptr);
    EXPECT_EQ(std::get<xl::ErrorValue>(*sheet.content({ 2, 3 })), xl::ErrorValue::Div0);
    // Three cells remain because the error value replaced the number in C2 rather than adding a
    // cell. They are kept in column order, so the first is column A.
    EXPECT_EQ(sheet.rowData(2)->cells.size(), 3u);
    EXPECT_EQ(sheet.rowData(2)->cells[0].column, 1);

    sheet.setContent({ 2, 2 }, std::monostate {});
    EXPECT_EQ(sheet.content({ 2, 2 }), nullptr);
    // Storing nothing into an empty row creates no row, so the last stored row stays 2.
    sheet.setContent({ 900, 2 }, std::monostate {});
    EXPECT_EQ(sheet.lastStoredRow(), 2);

    sheet.clearContents(Region::rows(1, 2));
    EXPECT_EQ(sheet.content({ 2, 1 }), nullptr);
    // With no content, formats or sizes left, the used range falls back to the single cell A1.
    EXPECT_EQ(sheet.usedRange(), Region::cell(1, 1));
}

TEST_F(SheetContents, SpansListEveryExistingCellInColumnOrder)
{
    const StyleId red = styleWithFill(3);
    const StyleId blue = styleWithFill(5);
    sheet.setRowStyle(4, blue);
    sheet.setCellStyles(4, 2, 6, red);
    sheet.setContent({ 4, 4 }, 7.0); // inside the run
    sheet.setContent({ 4, 9 }, std::string("x")); // inherits the row's format

    std::vector<CellSpan> spans;
    // The content in D4 splits the red run B4:F4 into B:C, D and E:F. I4 has content, so it gets a
    // span with the row's blue style. G4 and H4 have neither content nor a format of their own and
    // get no span.
    sheet.cellSpans(4, spans);
    ASSERT_EQ(spans.size(), 4u);
    const auto expect = [&](std::size_t i, int first, int last, StyleId style, bool content) {
        EXPECT_EQ(spans[i].firstColumn, first) << i;
        EXPECT_EQ(spans[i].lastColumn, last) << i;
        EXPECT_EQ(spans[i].style, style) << i;
        EXPECT_EQ(spans[i].content != nullptr, content) << i;
    };
    expect(0, 2, 3, red, false);
    expect(1, 4, 4, red, true);
    expect(2, 5, 6, red, false);
    expect(3, 9, 9, blue, true);

    sheet.cellSpans(5, spans);
    EXPECT_TRUE(spans.empty());
}

TEST_F(SheetContents, UsedRangeCoversContentOwnFormatsAndSetSizes)
{
    // The cash-flow sheet's shape: widths A to L, heights from row 1, formats to row 53.
    for (int column = 1; column <= 12; ++column)
        sheet.setColumnWidth(column, 8.33);
    sheet.setRowHeight(1, 11.25);
    sheet.setSheetStyle(styleWithFill(2));
    sheet.setCellStyles(53, 3, 12, styleWithFill(4));
    sheet.setContent({ 2, 2 }, std::string("Cash flow"));
    // Setting column A's width and row 1's height makes the range start at A1. The cell formats
    // reach row 53, and the widths reach column L. The sheet-wide style widens nothing.
    EXPECT_EQ(sheet.usedRange(), (Region { 1, 1, 53, 12 }));

    Sheet other("Other", 99);
    other.setContent({ 7, 5 }, 1.0);
    EXPECT_EQ(other.usedRange(), Region::cell(7, 5));
}

TEST_F(SheetContents, MergingReplacesTheAreasItTouches)
{
    sheet.merge({ 2, 8, 2, 10 });
    EXPECT_EQ(sheet.mergedAreas(), std::vector<Region>({ { 2, 8, 2, 10 } }));

    // Merging a single cell adds no area.
    sheet.merge(Region::cell(5, 5));
    EXPECT_EQ(sheet.mergedAreas().size(), 1u);

    sheet.merge({ 1, 10, 3, 11 });
    // The overlapping block replaces the earlier area instead of joining it. Unmerging any cell
    // inside an area removes the whole area.
    EXPECT_EQ(sheet.mergedAreas(), std::vector<Region>({ { 1, 10, 3, 11 } }));
    sheet.unmerge(Region::cell(2, 11));
    EXPECT_TRUE(sheet.mergedAreas().empty());
}

} // namespace
} // namespace penmoor::engine
