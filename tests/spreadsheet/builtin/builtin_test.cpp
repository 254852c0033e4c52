/*
 * Tests the built-in spreadsheet engine through the application, workbook, sheet and range
 * objects, using the Builtin fixture's app and book and its select and putCell helpers. failure
 * runs an action and returns the message of the error it raised, or "no error". The tests
 * therefore compare either whole messages or a telling part of them. They cover selection and
 * addresses, the lifetime of workbooks and the application, recalculation on entry, range checks
 * on properties, and freezing, locks and conditional formats. They also cover the renderer that
 * CopyPicture calls.
 */
#include "automation/contract/constants.h"
#include "tests/spreadsheet/builtin/builtinfixture.h"
#include "tests/support/errortext.h"
#include "tests/support/plainpicture.h"
#include "tests/support/temporaryfolder.h"

#include <functional>

#include <gtest/gtest.h>

namespace penmoor::engine {
namespace {

using test::failure;

TEST_F(Builtin, RefusesUnknownSwitchValuesAndStartsWithoutAPrintArea)
{
    // Comparing with "no error" only checks that some error was raised, whatever its message.
    EXPECT_NE(failure([&] { app->setCursor(99); }), "no error");
    EXPECT_NE(failure([&] { app->setEnableCancelKey(3); }), "no error");
    // At 72 points to the inch, 0.7 inches is 50.4 points.
    EXPECT_DOUBLE_EQ(app->InchesToPoints(0.7), 50.4);
    EXPECT_EQ(app->ActiveSheet()->PageSetup()->PrintArea(), "");
    EXPECT_EQ(app->ActiveSheet()->PageSetup()->Zoom(), 100);
}

TEST_F(Builtin, ObjectsFailCleanlyOnceTheirWorkbookOrApplicationIsGone)
{
    // Handles are taken before the deletion and the close, to show they outlive what they refer to
    // and report it by name.
    auto range = app->Range("C5");
    auto sheet = app->Sheets()->Item(2);
    sheet->Delete();
    EXPECT_NE(failure([&] { sheet->Name(); }).find("has been deleted"), std::string::npos);

    // Closing the only workbook leaves none open, so even the application's Range call fails, with
    // its own message.
    book->Close();
    EXPECT_EQ(failure([&] { range->setFormulaR1C1("1"); }),
        "The workbook \"Book1\" has been closed; its objects can no longer be used.");
    EXPECT_EQ(failure([&] { app->Range("A1"); }), "No workbook is open in the spreadsheet application.");
    EXPECT_EQ(app->Workbooks()->count(), 0);

    // Adding a workbook after the close works again; Quit then invalidates everything, the
    // application included, so even a second Quit fails.
    auto second = app->Workbooks()->Add();
    auto font = app->Range("A1")->Font();
    app->Quit();
    const std::string gone = "The spreadsheet application has quit; its objects can no longer be used.";
    EXPECT_EQ(failure([&] { font->setName("Arial"); }), gone);
    EXPECT_EQ(failure([&] { second->Colors(1); }), gone);
    EXPECT_EQ(failure([&] { app->Visible(); }), gone);
    EXPECT_EQ(failure([&] { app->Quit(); }), gone);
}

TEST_F(Builtin, ThereIsNeverARunningInstanceToAttachTo)
{
    BuiltinApplicationFactory factory;
    EXPECT_THROW(factory.attachRunning(), xl::Error);
    // Creating a new instance still works; only attaching fails.
    EXPECT_NE(factory.create(), nullptr);
}

TEST_F(Builtin, SelectMovesTheSelectionAndTheActiveCell)
{
    // A lower-case address is accepted and reported absolute and in capitals, and the active cell
    // becomes the block's top left cell.
    select("b4:p51");
    EXPECT_EQ(app->Selection()->Address(), "$B$4:$P$51");
    EXPECT_EQ(app->ActiveCell()->Address(), "$B$4");
    app->Rows("8:8")->Select();
    EXPECT_EQ(app->Selection()->Address(), "$8:$8");
    // A whole row has 256 cells, columns A to IV.
    EXPECT_EQ(app->Selection()->count(), 256);
    app->Columns("C")->Select();
    EXPECT_EQ(app->ActiveCell()->Address(), "$C$1");
    app->Cells()->Select();
    // The whole sheet is written as all rows, 1 to 65536.
    EXPECT_EQ(app->Selection()->Address(), "$1:$65536");

    // Only ranges of the active sheet can be selected.
    auto other = app->Sheets()->Item(2);
    auto otherRange = other->UsedRange();
    EXPECT_NE(failure([&] { otherRange->Select(); }).find("is not the active sheet"), std::string::npos);
    // Once its sheet has been activated, the same range can be selected.
    other->Select();
    otherRange->Select();
    EXPECT_EQ(app->ActiveSheet()->Name(), "Sheet2");
}

TEST_F(Builtin, SelectingASheetOfAnotherWorkbookMakesThatWorkbookActive)
{
    // Add makes the new workbook active, so A1 is written there.
    auto second = app->Workbooks()->Add();
    app->Range("A1")->setFormulaR1C1("second");
    // Selecting a sheet of the first book makes that book active again, so C3 goes into it.
    book->Sheets()->Item(2)->Select();
    EXPECT_EQ(app->ActiveSheet()->Name(), "Sheet2");
    select("C3");
    app->ActiveCell()->setFormulaR1C1("first");
    EXPECT_EQ(book->ActiveSheet()->Name(), "Sheet2");
    EXPECT_EQ(book->Sheets()->Item(2)->UsedRange()->Address(), "$C$3");
    EXPECT_EQ(second->Sheets()->Item(1)->UsedRange()->Address(), "$A$1");

    second->Sheets()->Item(3)->Select();
    EXPECT_EQ(app->ActiveSheet()->Name(), "Sheet3");
    EXPECT_EQ(app->ActiveWorkbook()->Sheets()->Item(1)->UsedRange()->Address(), "$A$1");
}

TEST_F(Builtin, AddressesOutsideTheSheetAreRejectedByName)
{
    // 65537 is one row past the last, so the message names the sheet's limits.
    EXPECT_EQ(failure([&] { app->Rows("65537"); }),
        "The address \"65537\" is outside the sheet (columns A to IV, rows 1 to 65536).");
    EXPECT_NE(failure([&] { app->Columns("A1B"); }).find("\"A1B\" is not a valid"), std::string::npos);
    EXPECT_EQ(app->Rows("3")->Address(), "$3:$3");
    // Items run across rows: in A1:B2, items 1 to 4 are A1, B1, A2 and B2, so item 5 continues to
    // A3 below the block.
    EXPECT_EQ(app->Range("A1:B2")->Item(5)->Address(), "$A$3");
    EXPECT_EQ(app->Range("A1:B2")->Rows()->Item(2)->count(), 1);
    // Columns keeps only the columns of a block address, so B2:C9 gives B:C.
    EXPECT_EQ(app->Columns("B2:C9")->Address(), "$B:$C");
}

// Where row and column formats meet is the sheet format tests' concern; here, the names of
// font styles.
TEST_F(Builtin, FontStylesGoByTheApplicationsNames)
{
    app->Rows("6:6")->Select();
    // Bold set on row 6 reaches X6, a cell never touched, while X7 stays Regular.
    app->Selection()->Font()->setFontStyle("Bold");
    EXPECT_EQ(app->Range("X6")->Font()->FontStyle(), "Bold");
    EXPECT_EQ(app->Range("X7")->Font()->FontStyle(), "Regular");
    EXPECT_EQ(failure([&] { app->Selection()->Font()->setFontStyle("Heavy"); }),
        "The font style \"Heavy\" is not one of Regular, Bold, Italic and Bold Italic.");
}

// How typed text becomes content is the cell entry tests' concern; here, that an entry
// recalculates its dependants and that a refused formula leaves the cell as it was.
TEST_F(Builtin, EntriesRecalculateTheirDependantsAndRefusedOnesChangeNothing)
{
    putCell("C7", "2013");
    putCell("C8", "=R[-1]C[0]+1");
    EXPECT_EQ(app->Range("C8")->Value(), xl::Value(2014.0));
    // The stored formula drops the zero offset, so C[0] becomes C.
    EXPECT_EQ(app->Range("C8")->FormulaR1C1(), "=R[-1]C+1");
    // The apostrophe makes C7 text, yet text that reads as a number still adds up to 2014.
    putCell("C7", "'2013");
    EXPECT_EQ(app->Range("C8")->Value(), xl::Value(2014.0)); // text that reads as a number
    putCell("C7", "Week 1");
    // Text that is no number gives the dependant the Value error.
    EXPECT_EQ(app->Range("C8")->Value(), xl::Value(xl::ErrorValue::Value));

    EXPECT_EQ(failure([&] { app->Range("B11")->setFormulaR1C1("=SUM(R1C1"); }),
        "The formula \"=SUM(R1C1\" is not valid: the call of SUM is never closed.");
    // B11 stays empty after the refused formula.
    EXPECT_EQ(app->Range("B11")->Value(), xl::Value());
}

TEST_F(Builtin, EnteringIntoABlockFillsEachCellWithRelativeFormulas)
{
    app->Range("A1:A3")->setFormulaR1C1("2");
    // Each cell of B1:B3 gets the relative formula, so B3 reads A3's 2 and shows 20.
    app->Range("B1:B3")->setFormulaR1C1("=RC[-1]*10");
    EXPECT_EQ(app->Range("B3")->Value(), xl::Value(20.0));
    // Entering into the whole columns A to Q is refused.
    EXPECT_NE(failure([&] { app->Range("A:Q")->setFormulaR1C1("1"); }), "no error");
    app->Range("B1:B3")->Clear();
    EXPECT_EQ(app->Range("B2")->FormulaR1C1(), "");
}

// The file's own content is the readers' concern; here, that an opened workbook is live.
TEST_F(Builtin, AnOpenedWorkbookKeepsItsSelectionAndRecalculates)
{
    const penmoor::testing::TemporaryFolder folder;
    const std::string path = (folder / "plan.xls").string();
    putCell("C5", "100");
    putCell("C7", "=R[-2]C*2");
    select("C5");
    // Saving, closing and reopening keeps C5 as the selection.
    book->SaveAs(path);
    book->Close();

    app->Workbooks()->Open(path);
    EXPECT_EQ(app->ActiveCell()->Address(), "$C$5");
    // 1000 in C5 recalculates C7 to 2000 from the formula that was loaded.
    app->ActiveCell()->setFormulaR1C1("1000");
    EXPECT_EQ(app->Range("C7")->Value(), xl::Value(2000.0));
}

TEST_F(Builtin, PropertiesRejectValuesOutsideTheirRanges)
{
    // Each pair is an action and part of its message, matched as a substring. Border index 7 is
    // accepted while 5 is not, colour index 57 is one past the 56-colour palette, and items start
    // at 1, so A65536:B65536 has items 1 and 2 only.
    const std::pair<std::function<void()>, const char*> cases[] = {
        { [&] { app->Range("A1")->setRowHeight(410); }, "The row height 410 is not valid" },
        { [&] { app->Range("A1")->setColumnWidth(-1); }, "The column width -1 is not valid" },
        { [&] { app->Range("A1")->Borders(5); }, "The border index 5 is not supported." },
        { [&] { app->Range("A1")->Borders(7)->setWeight(3); }, "The border weight 3 is not supported." },
        { [&] { app->Range("A1")->Borders(7)->setLineStyle(-4115); }, "line style -4115 is not supported" },
        { [&] { app->Range("A1")->Interior()->setColorIndex(57); }, "fill colour index 57" },
        { [&] { app->Range("A1")->Font()->setColorIndex(0); }, "font colour index 0" },
        { [&] { app->Range("A1")->setHorizontalAlignment(5); }, "horizontal alignment 5" },
        { [&] { app->Range("A1")->Item(0); }, "has no item 0" },
        { [&] { app->Range("A65536:B65536")->Item(3); }, "has no item 3" },
        { [&] { book->Colors(57); }, "The colour index 57 is outside the palette (1 to 56)." },
        { [&] { book->SaveAs("no such folder/out.xls"); }, "cannot be saved as \"no such folder/out.xls\"" },
        { [&] { app->Workbooks()->Open("no such folder/in.xls"); }, "cannot be opened" },
        { [&] { app->Range("A1")->CopyPicture(); }, "no sheet pictures" },
        { [&] { app->ActiveSheet()->PageSetup()->setZoom(5); }, "zoom of 5%" },
        { [&] { app->ActiveSheet()->PageSetup()->setOrientation(3); }, "page orientation 3" },
        { [&] { app->ActiveSheet()->PageSetup()->setLeftMargin(-1); }, "left margin of -1 points" },
    };
    for (const auto& [action, message] : cases)
        EXPECT_NE(failure(action).find(message), std::string::npos) << message << ": " << failure(action);
}

TEST_F(Builtin, FreezesAtTheActiveCellAndKeepsConditionsAndLocks)
{
    select("C5");
    // Freezing at C5 works and can be undone; at A1 it is refused.
    app->ActiveWindow()->setFreezePanes(true);
    EXPECT_TRUE(app->ActiveWindow()->FreezePanes());
    app->ActiveWindow()->setFreezePanes(false);
    EXPECT_FALSE(app->ActiveWindow()->FreezePanes());
    select("A1");
    EXPECT_NE(
        failure([&] { app->ActiveWindow()->setFreezePanes(true); }).find("cannot be frozen at A1"), std::string::npos);

    // Cells start locked; unlocking B2:C3 leaves D3 locked.
    EXPECT_TRUE(app->Range("B2")->Locked());
    app->Range("B2:C3")->setLocked(false);
    EXPECT_FALSE(app->Range("C3")->Locked());
    EXPECT_TRUE(app->Range("D3")->Locked());

    auto condition = app->Range("B2:C3")->FormatConditions()->Add(xl::kConditionCellValue, xl::kOperatorLess, "=-2.5");
    condition->Font()->setColorIndex(3);
    EXPECT_EQ(condition->Font()->ColorIndex(), 3);
    // The condition belongs to exactly B2:C3; the single cell B2 within it counts none.
    EXPECT_EQ(app->Range("B2:C3")->FormatConditions()->count(), 1);
    EXPECT_EQ(app->Range("B2")->FormatConditions()->count(), 0);
    // Refused in turn: condition type 2, comparison 1, a bound that is not a plain number, and any
    // font change but colour.
    const std::pair<std::function<void()>, const char*> refused[] = {
        { [&] { app->Range("A1")->FormatConditions()->Add(2, xl::kOperatorLess, "=0"); }, "condition type 2" },
        { [&] { app->Range("A1")->FormatConditions()->Add(1, 1, "=0"); }, "comparison 1" },
        { [&] { app->Range("A1")->FormatConditions()->Add(1, xl::kOperatorLess, "=A1"); }, "must be a number" },
        { [&] { condition->Font()->setSize(12); }, "takes only a colour" },
    };
    for (const auto& [action, message] : refused)
        EXPECT_NE(failure(action).find(message), std::string::npos) << message << ": " << failure(action);
    // Clearing every cell removes the conditions and locks the cells again.
    app->Cells()->Clear();
    EXPECT_EQ(app->Range("B2:C3")->FormatConditions()->count(), 0);
    EXPECT_TRUE(app->Range("C3")->Locked());
}

// Hands back a picture whose size tells what was asked, and what D1 showed when it was asked.
class RecordingRenderer : public PictureRenderer {
public:
    std::shared_ptr<const xl::Picture> renderPicture(const Workbook&, const Sheet& sheet, const Region& block) override
    {
        // {1, 4} is D1, the cell the test fills; its cached formula value is recorded, or an empty
        // value if the cell has no content.
        const CellContent* content = sheet.content({ 1, 4 });
        shownValue = content ? std::get<Formula>(*content).cachedValue : xl::Value();
        // The picture's width and height are the block's column and row counts, so the test can
        // read back which range was asked for.
        return std::make_shared<penmoor::testing::PlainPicture>(block.columnCount(), block.rowCount());
    }
    xl::Value shownValue;
};

TEST(BuiltinPicture, CopyPictureHandsTheRangeToTheRendererWithCurrentResults)
{
    auto renderer = std::make_shared<RecordingRenderer>();
    // The factory is given the renderer, so CopyPicture goes through it.
    auto app = BuiltinApplicationFactory(renderer).create();
    app->Workbooks()->Add();
    app->Range("A1")->setFormulaR1C1("2");
    // D1 = A1 * 21 = 42; the renderer must see 42, so results are current before rendering.
    app->Range("D1")->setFormulaR1C1("=RC[-3]*21");
    const std::shared_ptr<const xl::Picture> picture = app->Range("A1:D3")->CopyPicture();
    // A1:D3 is 4 columns by 3 rows.
    EXPECT_EQ(picture->width(), 4);
    EXPECT_EQ(picture->height(), 3);
    EXPECT_EQ(renderer->shownValue, xl::Value(42.0));
}

} // namespace
} // namespace penmoor::engine
