/*
 * Builds the sample workbooks the XLS tests write and read back, all through the engine's Workbook
 * and Sheet model. Each builder sets contents, formats over regions, sizes, selection and, in most
 * builders, page setup. Formulas are given as postfix token arrays together with a cached result
 * worked out by hand. addOddsAndEnds and addViewAids change a workbook they are given. addViewAids
 * acts only on the sheets present when it is called, so call it after the sheets it should reach
 * are added.
 */
#include "tests/support/xls/sampleworkbooks.h"

#include "spreadsheet/workbook/formatting.h"

namespace penmoor::xls::test {

namespace {

using namespace engine;

// Builds a single-cell reference token from a row and a column offset, each paired with a true
// flag. In row 7, relative(-2, 0) reaches row 5 of the same column.
ReferenceToken relative(int rows, int columns)
{
    return ReferenceToken { { { rows, true }, { columns, true } } };
}

Formula formula(TokenArray tokens, xl::Value cached)
{
    return Formula { std::move(tokens), std::move(cached) };
}

// Passes the change to applyFormat with the workbook's style table; every formatting step in this
// file goes through here.
void format(Workbook& book, Sheet& sheet, const Region& region, const std::function<void(CellStyle&)>& change)
{
    applyFormat(book.styles(), sheet, region, change);
}

// Sets every edge of each cell's style in the region to a thin line in the given palette colour.
void grid(Workbook& book, Sheet& sheet, const Region& region, std::uint8_t colour)
{
    format(book, sheet, region, [&](CellStyle& style) {
        for (Edge& edge : style.edges)
            edge = { LineStyle::Thin, colour };
    });
}

} // namespace

Workbook cashFlowSample()
{
    Workbook book;
    Sheet& sheet = book.addSheet("CashFlow");
    // Entries 1 to 56 first get distinct colours, then the entries this sheet uses are overridden.
    // For k = 1, 0x050301 + 0x102030 gives 0x152331.
    for (int k = 1; k <= 56; ++k)
        book.setColor(k, static_cast<std::uint32_t>((k * 0x050301 + 0x102030) & 0xFFFFFF));
    // Colour 2 becomes white, the whole-sheet fill below. Entries 12, 16, 39 and 55 are the title
    // font, grid, totals fill and heading fill.
    book.setColor(2, 0xFFFFFF);
    book.setColor(12, 0x5F5237);
    book.setColor(16, 0x808080);
    book.setColor(39, 0xD7FFE0);
    book.setColor(55, 0xCCFFCC);

    // Applied before the narrower formats below, over the whole sheet.
    format(book, sheet, Region::wholeSheet(), [](CellStyle& style) {
        style.font.name = "Arial";
        style.fillColorIndex = 2;
    });
    // Both arrays are indexed from column 1 and row 1, so widths[0] is column A and heights[0] row
    // 1.
    const double widths[] = { 1, 32, 10.83, 8.33, 8.33, 8.33, 9.17 };
    for (int column = 1; column <= 7; ++column)
        sheet.setColumnWidth(column, widths[column - 1]);
    const double heights[] = { 11.25, 27.75, 3.75, 24.75, 18, 18, 24 };
    for (int row = 1; row <= 7; ++row)
        sheet.setRowHeight(row, heights[row - 1]);

    sheet.setContent({ 2, 2 }, std::string("Cash flow"));
    format(book, sheet, Region::cell(2, 2), [](CellStyle& style) {
        style.font.bold = true;
        style.font.sizePoints = 19;
        style.font.colorIndex = 12;
    });
    sheet.setContent({ 2, 5 }, std::string("Harlenby & Söhne — 現金"));
    // The merge covers row 2, columns E to G, with the text held in E2.
    sheet.merge({ 2, 5, 2, 7 });
    format(book, sheet, Region::cell(2, 5), [](CellStyle& style) {
        style.font.bold = true;
        style.font.sizePoints = 12;
    });

    // Heading row: labels, the first month as a date, later months one month on by formula.
    sheet.setContent({ 4, 3 }, std::string("Pre-Startup EST"));
    sheet.setContent({ 4, 4 }, 41275.0);
    // In postfix order: the cell to the left is read twice and each read goes to a one-argument
    // function. The second result has 1 added, and the three values go to a three-argument
    // function. E4 and F4 carry 41306 and 41334 as cached results.
    const TokenArray nextMonth { relative(0, -1), FunctionToken { 69, 1, {} }, relative(0, -1),
        FunctionToken { 68, 1, {} }, NumberToken { 1 }, OperatorToken { Operator::Add }, NumberToken { 1 },
        FunctionToken { 65, 3, {} } };
    sheet.setContent({ 4, 5 }, formula(nextMonth, 41306.0));
    sheet.setContent({ 4, 6 }, formula(nextMonth, 41334.0));
    sheet.setContent({ 4, 7 }, std::string("Total Item EST"));
    format(book, sheet, { 4, 3, 4, 7 }, [](CellStyle& style) {
        style.font.bold = true;
        style.font.sizePoints = 9;
        style.fillColorIndex = 55;
        style.horizontal = HorizontalAlignment::Center;
        style.vertical = VerticalAlignment::Center;
        style.wrapText = true;
    });
    // Applied after the heading format, so only D4 to F4 get the date format.
    format(book, sheet, { 4, 4, 4, 6 }, [](CellStyle& style) { style.numberFormat = "mmm-yy"; });

    // Items and their totals.
    sheet.setContent({ 5, 2 }, std::string("Cash Sales"));
    sheet.setContent({ 6, 2 }, std::string("Collections from CR accounts"));
    sheet.setContent({ 7, 2 }, std::string("TOTAL CASH RECEIPTS"));
    const double sales[] = { 100, 1250.5, 99999, -3 };
    const double collections[] = { 250, 0.25, 1, 3 };
    // Columns C to F take one figure each, and row 7 adds the two cells above. The cached value in
    // D7 is 1250.5 + 0.25 = 1250.75.
    for (int i = 0; i < 4; ++i) {
        sheet.setContent({ 5, 3 + i }, sales[i]);
        sheet.setContent({ 6, 3 + i }, collections[i]);
        sheet.setContent({ 7, 3 + i },
            formula({ relative(-2, 0), relative(-1, 0), OperatorToken { Operator::Add } }, sales[i] + collections[i]));
    }
    // The total column sums the row; its difference form checks subtraction.
    sheet.setContent({ 5, 7 },
        formula(
            { AreaToken { { { 0, true }, { -4, true } }, { { 0, true }, { -1, true } } }, FunctionToken { 4, 1, {} } },
            100 + 1250.5 + 99999 - 3));
    // G6 subtracts the cell to its left from the one above and wraps the result in a parenthesis
    // token. The cached value is 101346.5 - 3 = 101343.5.
    sheet.setContent({ 6, 7 },
        formula({ relative(-1, 0), relative(0, -1), OperatorToken { Operator::Subtract }, ParenthesisToken {} },
            (100 + 1250.5 + 99999 - 3) - 3));
    // The totals row gets fill 39, then its label cell B7 is overridden to bold with the heading
    // fill 55.
    format(book, sheet, { 7, 2, 7, 7 }, [](CellStyle& style) { style.fillColorIndex = 39; });
    format(book, sheet, { 7, 2, 7, 2 }, [](CellStyle& style) {
        style.font.bold = true;
        style.fillColorIndex = 55;
    });

    // The grid covers B4 to G7. The next step clears the top and left edges of the empty corner
    // cell B4.
    grid(book, sheet, { 4, 2, 7, 7 }, 16);
    format(book, sheet, Region::cell(4, 2), [](CellStyle& style) {
        style.edge(EdgeSide::Top) = {};
        style.edge(EdgeSide::Left) = {};
    });
    format(book, sheet, { 4, 2, 7, 7 }, [](CellStyle& style) { style.vertical = VerticalAlignment::Center; });
    // Rows 8 and 9 fall in this region even though nothing is written there.
    format(book, sheet, { 5, 3, 9, 7 }, [](CellStyle& style) { style.numberFormat = "#,##0"; });

    PageSetup& page = sheet.pageSetup();
    // The print area runs from A1 to G9.
    page.printArea = Region { 1, 1, 9, 7 };
    page.leftMarginInches = page.rightMarginInches = 0.7;
    page.topMarginInches = page.bottomMarginInches = 0.5;
    page.headerMarginInches = page.footerMarginInches = 0;
    page.orientation = Orientation::Landscape;
    page.paperSize = 9;
    // Zoom is left unset, while fitting is set to one page wide and one tall.
    page.zoomPercent.reset();
    page.fitToPagesWide = page.fitToPagesTall = 1;
    page.comments = CommentPrinting::None;
    // Selects C5 alone, with C5 as the active cell.
    sheet.select(Region::cell(5, 3), { 5, 3 });
    return book;
}

void addOddsAndEnds(Workbook& book)
{
    // Row 1 holds TRUE, FALSE and two error values.
    Sheet& sheet = book.addSheet("Odds & Ends");
    sheet.setContent({ 1, 1 }, true);
    sheet.setContent({ 1, 2 }, false);
    sheet.setContent({ 1, 3 }, xl::ErrorValue::Div0);
    sheet.setContent({ 1, 4 }, xl::ErrorValue::NA);
    std::string longText;
    // 1500 pieces make a text of several thousand characters, each piece with a non-ASCII letter.
    for (int i = 0; i < 1500; ++i)
        longText += "Ωmega " + std::to_string(i) + "; ";
    sheet.setContent({ 2, 1 }, longText);
    // The first string token holds a double quote, and the cached result is the two texts joined.
    sheet.setContent({ 3, 1 },
        formula({ StringToken { "a\"b" }, StringToken { "ü" }, OperatorToken { Operator::Concatenate } },
            std::string("a\"bü")));
    sheet.setContent({ 3, 2 }, formula({ StringToken { "" } }, std::string()));
    sheet.setContent(
        { 3, 3 }, formula({ NumberToken { 1 }, NumberToken { 2 }, OperatorToken { Operator::Less } }, true));
    sheet.setContent({ 3, 4 },
        formula({ NumberToken { 1 }, NumberToken { 0 }, OperatorToken { Operator::Divide } }, xl::ErrorValue::Div0));
    // 70000 rows up from row 3 lies before row 1, so the cached value is the Ref error.
    sheet.setContent({ 3, 5 }, formula({ relative(-70000, 0) }, xl::ErrorValue::Ref));
    // Postfix order: -2.5 times 70000 gives -175000, and the unary minus turns it into the cached
    // 175000.
    sheet.setContent({ 3, 6 },
        formula({ NumberToken { -2.5 }, NumberToken { 70000 }, OperatorToken { Operator::Multiply },
                    OperatorToken { Operator::UnaryMinus } },
            175000.0));
    sheet.setContent({ 4, 1 }, 1e-300);
    sheet.setContent({ 4, 2 }, -0.5);
    sheet.setContent({ 4, 3 }, 123456789.125);
    format(book, sheet, Region::rows(6, 6), [](CellStyle& style) {
        style.font.italic = true;
        style.fillColorIndex = 6;
    });
    format(book, sheet, Region::columns(8, 9), [](CellStyle& style) {
        style.horizontal = HorizontalAlignment::Right;
        style.edge(EdgeSide::Bottom) = { LineStyle::Medium, kAutomaticColor };
        style.edge(EdgeSide::Right) = { LineStyle::Thick, 3 };
        style.edge(EdgeSide::Left) = { LineStyle::Hair, 10 };
        style.numberFormat = "0.000;[Red]-0.000";
    });
    sheet.setContent({ 6, 8 }, 2.5);
    // Row 8 and column J get zero size, while column K gets 255.
    sheet.setRowHeight(8, 0);
    sheet.setColumnWidth(10, 0);
    sheet.setColumnWidth(11, 255);
    PageSetup& page = sheet.pageSetup();
    page.zoomPercent = 85;
    page.paperSize = 1;
    page.comments = CommentPrinting::AtEnd;
    // Selects B2 to D5 with C3 active, inside the selection rather than at its corner.
    sheet.select({ 2, 2, 5, 4 }, { 3, 3 });
}

void addViewAids(Workbook& book)
{
    // The first sheet freezes 4 rows and 2 columns; every other sheet freezes 1 row only.
    for (int index = 0; index < book.sheetCount(); ++index) {
        Sheet& sheet = book.sheet(index);
        sheet.setFrozenPanes(index == 0 ? FrozenPanes { 4, 2 } : FrozenPanes { 1, 0 });
        // Each condition is a region, a comparison, an operand and a font colour index. Here C5:G9
        // below 0 takes colour 3, and D2 to GR2 at or above 1000.5 takes colour 10.
        sheet.conditionalFormats().push_back({ { 5, 3, 9, 7 }, Comparison::Less, 0, 3 });
        sheet.conditionalFormats().push_back({ { 2, 4, 2, 200 }, Comparison::GreaterOrEqual, 1000.5, 10 });
        // C5 to F6 become unlocked on every sheet.
        format(book, sheet, { 5, 3, 6, 6 }, [](CellStyle& style) { style.locked = false; });
    }
}

Workbook recordEdgesSample()
{
    Workbook book;
    Sheet& sheet = book.addSheet("Edges");
    // The first string of the table: after its 4105 characters, the SST record has room for
    // one more UTF-16 unit, the first half of the emoji.
    sheet.setContent({ 1, 1 }, std::string(4105, 'x') + "\xF0\x9F\x98\x80 after");
    std::string latin;
    std::string greek;
    // 1000 pieces make each text far longer than one record. The Greek letters are not Latin-1,
    // while the Latin text is plain ASCII.
    for (int i = 0; i < 1000; ++i) {
        latin += "line " + std::to_string(i) + "; ";
        greek += "Ωμέγα ";
    }
    sheet.setContent({ 1, 2 }, latin);
    // Each formula reads the text above it and caches that same text as its result.
    sheet.setContent({ 2, 2 }, formula({ relative(-1, 0) }, latin));
    sheet.setContent({ 1, 3 }, greek);
    sheet.setContent({ 2, 3 }, formula({ relative(-1, 0) }, greek));
    // Column B is set to 20 over a default of 10.
    sheet.setDefaultColumnWidth(10);
    sheet.setColumnWidth(2, 20);
    return book;
}

Workbook largeSample(int rows, int columns)
{
    Workbook book;
    Sheet& sheet = book.addSheet("Large");
    const Region table { 1, 1, rows, columns };
    // White fill goes on the whole sheet first, then the grid and number format cover A1 to the
    // given rows and columns.
    format(book, sheet, Region::wholeSheet(), [](CellStyle& style) { style.fillColorIndex = 2; });
    grid(book, sheet, table, 16);
    format(book, sheet, table, [](CellStyle& style) { style.numberFormat = "#,##0"; });
    for (int row = 1; row <= rows; ++row) {
        sheet.setContent({ row, 2 }, "Item " + std::to_string(row));
        // From row 10 on, every tenth row sums the two cells above in column C. Those cells hold
        // nothing, so the cached result is 0.
        if (row % 10 == 0 && row > 2)
            sheet.setContent(
                { row, 3 }, formula({ relative(-2, 0), relative(-1, 0), OperatorToken { Operator::Add } }, 0.0));
    }
    return book;
}

} // namespace penmoor::xls::test
