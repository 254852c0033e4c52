// Select-then-act sequences through the spreadsheet contract and what they leave in the model.
#include "tests/spreadsheet/builtin/builtinfixture.h"
#include "tests/support/errortext.h"
#include "tests/support/repeatedtext.h"

#include <gtest/gtest.h>

namespace penmoor::engine {
namespace {

using test::failure;
using test::repeated;

// Hands the test the model of the sheet whose picture is asked for, to see how formats are
// stored.
class ModelPeek : public PictureRenderer {
public:
    // Returns no picture; the test needs only the sheet model that is passed in, whose address is
    // kept in seen.
    std::shared_ptr<const xl::Picture> renderPicture(const Workbook&, const Sheet& sheet, const Region&) override
    {
        seen = &sheet;
        return nullptr;
    }
    // Null until the first renderPicture call; activeModel reads it right after triggering one.
    const Sheet* seen = nullptr;
};

class SelectThenAct : public Builtin {
protected:
    // The renderer has to be set here, in the constructor, because Builtin::SetUp builds the
    // application from renderer and runs after this body. Setting it any later would leave the
    // application without the peek. The peek member is already initialised when this body runs.
    SelectThenAct() { renderer = peek; }

    // Copying the picture of any range makes the application call the renderer with the active
    // sheet's model, so A1 only serves as a trigger. The returned reference points at the model
    // inside the application.
    const Sheet& activeModel()
    {
        app->Range("A1")->CopyPicture();
        return *peek->seen;
    }
    // A row with no stored RowData counts as having zero style runs.
    std::size_t runsIn(int row)
    {
        const RowData* data = activeModel().rowData(row);
        return data ? data->styleRuns.size() : 0;
    }
    // Selects the range and hands back the selection, for the act that follows.
    std::unique_ptr<xl::Range> selecting(std::unique_ptr<xl::Range> range)
    {
        range->Select();
        return app->Selection();
    }
    int fillAt(const std::string& address) { return app->Range(address)->Interior()->ColorIndex(); }

    std::shared_ptr<ModelPeek> peek = std::make_shared<ModelPeek>();
};

TEST_F(SelectThenAct, ClearOnCellsKeepsRowHeightsAndColumnWidthsOnly)
{
    // Both the fill and the row height of 15 go to every cell of the sheet; row 4 is then set to
    // 30 on its own.
    selecting(app->Cells())->Interior()->setColorIndex(2);
    app->Selection()->setRowHeight(15);
    selecting(app->Columns("C:C"))->setNumberFormat("0.00");
    selecting(app->Rows("4:4"))->setRowHeight(30);
    select("B2:D2");
    setAllBorders();
    app->Selection()->Merge();
    putCell("A1", "Plan");
    // From E5, R[-4]C[-4] is A1, so the formula reads the "Plan" text.
    putCell("E5", "=R[-4]C[-4]&\"!\"");
    selecting(app->Columns("F:F"))->setColumnWidth(20);

    // One Clear over the whole sheet should remove values, formulas, fills, number formats,
    // borders and merges, but leave row heights and column widths as they were.
    selecting(app->Cells())->Clear();

    EXPECT_EQ(app->Range("A1")->FormulaR1C1(), "");
    EXPECT_EQ(app->Range("E5")->Value(), xl::Value());
    EXPECT_EQ(fillAt("A1"), xl::kColorIndexNone);
    // Z999 was never set on its own, so this checks that the sheet-wide fill is gone, not only the
    // fill of the cells that were touched.
    EXPECT_EQ(fillAt("Z999"), xl::kColorIndexNone);
    EXPECT_EQ(app->Range("C9")->NumberFormat(), "General");
    EXPECT_EQ(lineAt("C2", xl::kEdgeTop), xl::kLineStyleNone);
    EXPECT_TRUE(activeModel().mergedAreas().empty());

    EXPECT_EQ(app->Range("A4")->RowHeight(), 30.0);
    EXPECT_EQ(app->Range("A9")->RowHeight(), 15.0);
    EXPECT_EQ(app->Range("F1")->ColumnWidth(), 20.0);
    // Column G never had a width set, so it keeps the default of 8.43.
    EXPECT_EQ(app->Range("G1")->ColumnWidth(), 8.43);
    EXPECT_EQ(app->ActiveSheet()->UsedRange()->Address(), "$F$4");
}

TEST_F(SelectThenAct, RowHeightOnEveryCellAndColumnWidthOnWholeRowsAndColumns)
{
    selecting(app->Rows("3:3"))->setRowHeight(30);
    // A row height set on Cells replaces every row's height, including the 30 given to row 3, down
    // to IV65536, the last cell.
    selecting(app->Cells())->setRowHeight(11.25);
    for (const char* cell : { "A1", "A3", "IV65536" })
        EXPECT_EQ(app->Range(cell)->RowHeight(), 11.25) << cell;

    // A whole row spans every column, so its width is every column's.
    selecting(app->Columns("B:B"))->setColumnWidth(30);
    // Setting a column width through a whole row changes all 256 columns, so B's width of 30
    // becomes 4 as well.
    selecting(app->Rows("5:5"))->setColumnWidth(4);
    for (const char* cell : { "A1", "B7", "IV1" })
        EXPECT_EQ(app->Range(cell)->ColumnWidth(), 4.0) << cell;

    selecting(app->Columns("C:D"))->setColumnWidth(12);
    // E1:E2 is only part of column E, yet the width applies to the whole column, which is why E300
    // reads 6; F keeps the 4 set earlier.
    selecting(app->Range("E1:E2"))->setColumnWidth(6);
    EXPECT_EQ(app->Range("C1")->ColumnWidth(), 12.0);
    EXPECT_EQ(app->Range("D9")->ColumnWidth(), 12.0);
    EXPECT_EQ(app->Range("E300")->ColumnWidth(), 6.0);
    EXPECT_EQ(app->Range("F1")->ColumnWidth(), 4.0);
}

TEST_F(SelectThenAct, CellsFilledLaterInheritTheFormatsOfTheirColumnAndTheSheet)
{
    selecting(app->Cells())->Font()->setName("Tahoma");
    app->Selection()->Interior()->setColorIndex(2);
    selecting(app->Columns("C:C"))->Interior()->setColorIndex(3);
    app->Selection()->setNumberFormat("#,##0");

    // C40 takes its fill and number format from column C and its font from the sheet. H40 is in no
    // formatted column, so it gets the sheet's fill and General.
    putCell("C40", "1234.5");
    putCell("H40", "Label");
    EXPECT_EQ(fillAt("C40"), 3);
    EXPECT_EQ(app->Range("C40")->NumberFormat(), "#,##0");
    EXPECT_EQ(app->Range("C40")->Font()->Name(), "Tahoma");
    EXPECT_EQ(fillAt("H40"), 2);
    EXPECT_EQ(app->Range("H40")->NumberFormat(), "General");

    // A date entered where the format already shows dates keeps that format; elsewhere it
    // brings its own.
    selecting(app->Rows("4:4"))->setNumberFormat("mmm-yy");
    // D4 is in row 4, whose mmm-yy format already shows dates, so it keeps that format. D5 had
    // only General, so its entry brings m/d/yyyy.
    putCell("D4", "1/1/2013");
    putCell("D5", "2/1/2013");
    EXPECT_EQ(app->Range("D4")->NumberFormat(), "mmm-yy");
    // 41275 is the 1900-system serial of 1/1/2013.
    EXPECT_EQ(app->Range("D4")->Value(), xl::Value(41275.0));
    EXPECT_EQ(app->Range("D5")->NumberFormat(), "m/d/yyyy");
    // Setting row 4's number format leaves its fill alone, so D4 still has the sheet fill of 2.
    EXPECT_EQ(fillAt("D4"), 2);
}

TEST_F(SelectThenAct, LiteralTextIsStoredAsItStands)
{
    // Each label looks like a formula, number, percentage, date, quoted text, boolean or error.
    // setLiteralText must store it as plain text, leading apostrophe included, and it brings no
    // number format.
    for (const char* label : { "=1+1", "1-2", "10%", "2013", "1/1/2013", "'quoted", "TRUE", "#N/A" }) {
        select("B7");
        app->ActiveCell()->setLiteralText(label);
        EXPECT_EQ(app->Range("B7")->Value(), xl::Value(std::string(label))) << label;
        EXPECT_EQ(app->Range("B7")->FormulaR1C1(), label);
        EXPECT_EQ(app->Range("B7")->NumberFormat(), "General") << label;
    }
    // Empty literal text leaves the cell empty rather than holding an empty string.
    app->Range("B7")->setLiteralText("");
    EXPECT_EQ(app->Range("B7")->Value(), xl::Value());
}

// Text limits count UTF-16 units, as the .xls format stores text, not bytes or code points.
TEST_F(SelectThenAct, TextLimitsCountUtf16UnitsWithTheirMessagesCutBetweenCharacters)
{
    // 32767 copies of é make exactly 32767 UTF-16 units, the largest text a cell accepts.
    const std::string longest = repeated("é", 32767); // two bytes, one UTF-16 unit each
    app->Range("A1")->setLiteralText(longest);
    // 16383 emoji take 32766 units, and the "x" makes 32767.
    app->Range("A2")->setFormulaR1C1(repeated("😀", 16383) + "x"); // four bytes, two units each
    EXPECT_EQ(app->Range("A1")->Value(), xl::Value(longest));
    // Each text is 32768 units long: one more "x", or 16384 emoji at two units each.
    for (const std::string& tooLong : { longest + "x", repeated("😀", 16384) }) {
        EXPECT_EQ(failure([&] { app->Range("A3")->setLiteralText(tooLong); }),
            "The text entered into $A$3 is longer than 32767 characters.");
        // Comparing with "no error" only checks that setting the text as a formula fails too,
        // whatever its message says.
        EXPECT_NE(failure([&] { app->Range("A3")->setFormulaR1C1(tooLong); }), "no error");
    }

    const std::string format = repeated("é", 255);
    app->Range("B1")->setNumberFormat(format);
    EXPECT_EQ(app->Range("B1")->NumberFormat(), format);
    // 256 UTF-16 units is one too many for a number format.
    const std::string refused = failure([&] { app->Range("B1")->setNumberFormat(format + "0"); });
    // The message quotes only the first 60 characters of the format, then "...".
    EXPECT_EQ(refused, "The number format \"" + repeated("é", 60) + "...\" is longer than 255 characters.");

    app->Range("C1")->Font()->setName(repeated("é", 31));
    // 31 é is accepted as a font name, but 16 emoji take 32 units and are refused.
    EXPECT_NE(failure([&] { app->Range("C1")->Font()->setName(repeated("😀", 16)); }), "no error");
    EXPECT_EQ(failure([&] { app->Range("C1")->Font()->setSize(0.5); }),
        "The font size 0.5 is not valid: it must be 1 to 409 points.");
}

} // namespace
} // namespace penmoor::engine
