/*
 * Evaluates formulas on a sheet filled as typed entries. FormulaSheet stores what parseCellEntry
 * makes of each text and recalculates the whole sheet before every read, so cases can refer to
 * cells entered later in the same list. The tests cover operators and their conversions,
 * comparisons, the text limit, references that leave the sheet, function argument rules,
 * 1900-system dates, circular references and a chain of 60000 cells.
 */
#include "spreadsheet/formula/cellentry.h"
#include "spreadsheet/formula/recalculation.h"
#include "spreadsheet/workbook/sheet.h"
#include "tests/support/repeatedtext.h"

#include <gtest/gtest.h>

namespace penmoor::engine {
namespace {

// A sheet filled by typing entries into cells, as the application would.
class FormulaSheet {
public:
    // Only the content is stored: the number format parseCellEntry returns is dropped, and the
    // address's top-left cell is used. Returns *this so entries can be chained.
    FormulaSheet& enter(const std::string& address, const std::string& text)
    {
        const CellPosition position = parseAddress(address).topLeft();
        m_sheet.setContent(position, parseCellEntry(text, "General").content);
        return *this;
    }
    // Recalculates on every call, so a read always reflects the latest entries. A cell with no
    // content reads as the empty value.
    xl::Value value(const std::string& address)
    {
        recalculate(m_sheet);
        const CellContent* content = m_sheet.content(parseAddress(address).topLeft());
        if (!content)
            return {};
        return cellValue(*content);
    }
    Sheet& sheet() { return m_sheet; }

private:
    Sheet m_sheet { "Sheet1", 1 };
};

struct Case {
    const char* cell;
    const char* formula;
    xl::Value expected;
};

// Values around the formulas: numbers in B1:B3, text, a boolean, an error, a number as text.
FormulaSheet neighbourhood()
{
    FormulaSheet sheet;
    sheet.enter("B1", "10").enter("B2", "20").enter("B3", "30");
    // C4 holds the text "5" because of its apostrophe, so it is text that looks like a number.
    sheet.enter("C1", "text").enter("C2", "TRUE").enter("C3", "#DIV/0!").enter("C4", "'5");
    sheet.enter("D1", "1/1/2013");
    return sheet;
}

// All formulas are entered before any is read, so the order within the list does not matter.
void expectValues(FormulaSheet& sheet, std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
        sheet.enter(c.cell, c.formula);
    for (const Case& c : cases)
        EXPECT_EQ(sheet.value(c.cell), c.expected) << c.formula << " in " << c.cell;
}

using xl::ErrorValue;

TEST(Evaluation, ArithmeticAndTheOperatorsConversions)
{
    FormulaSheet sheet = neighbourhood();
    // Worked results: -2^2 is 4 because negation binds before ^. 2^3^2 is (2^3)^2, which is 64,
    // and 50% times B1's 10 is 5. The text "5" in C4 converts to give 6, an empty cell counts as 0
    // or as empty text, and "1,000" converts to 1000. F2 reads the row-2 cell of B1:B3, which is
    // 20. E21 shares no row with B1:C1 and gives #VALUE!.
    expectValues(sheet,
        {
            { "E1", "=R[-7]C[0]", ErrorValue::Ref },
            { "E2", "=1+2*3-4/2", 5.0 },
            { "E3", "=-2^2", 4.0 },
            { "E4", "=2^3^2", 64.0 },
            { "E5", "=50%*R1C2", 5.0 },
            { "E6", "=R1C2/0", ErrorValue::Div0 },
            { "E7", "=R1C3+1", ErrorValue::Value },
            { "E8", "=R4C3+1", 6.0 },
            { "E10", "=R3C3+1", ErrorValue::Div0 },
            { "E11", "=R99C9+1", 1.0 },
            { "E12", "=\"1,000\"*2", 2000.0 },
            { "E13", "=\"\"+1", ErrorValue::Value },
            { "E14", "=0^0", ErrorValue::Num },
            { "E15", "=(-8)^(1/3)", ErrorValue::Num },
            { "E16", "=1E308*10", ErrorValue::Num },
            { "E17", "=R1C2&\"x\"&TRUE&R99C9&0.1", std::string("10xTRUE0.1") },
            { "E18", "=NoSuchFunction(1)", ErrorValue::Name },
            { "E19", "=A1+1", ErrorValue::Name },
            { "F2", "=R1C2:R3C2", 20.0 },
            { "E21", "=R1C2:R1C3", ErrorValue::Value },
            { "E23", "=\"1/1/2013\"+0", 41275.0 },
        });
}

TEST(Evaluation, ComparisonsOrderNumbersTextAndBooleans)
{
    FormulaSheet sheet = neighbourhood();
    // Text compares without regard to case, Ü included. Any number sorts below any text and text
    // below booleans, and an empty cell equals both 0 and FALSE. An error on either side is the
    // result.
    expectValues(sheet,
        {
            { "E1", "=1<2", true },
            { "E2", "=\"abc\"=\"ABC\"", true },
            { "E4", "=99<\"a\"", true },
            { "E5", "=\"z\"<FALSE", true },
            { "E6", "=R99C9=0", true },
            { "E8", "=R99C9=FALSE", true },
            { "E9", "=R3C3=1", ErrorValue::Div0 },
            { "E11", "=2<>2", false },
            { "E12", "=\"Übersicht\"=\"übersicht\"", true },
        });
}

// The longest text a cell holds is counted in UTF-16 units, as the .xls format stores text.
TEST(Evaluation, JoinedTextMayReachTheCellLimitButNotPassIt)
{
    FormulaSheet sheet;
    // Cell positions are given as row, then column, so { 2, 1 } is A2. 32766 é plus "x" reaches
    // exactly 32767 units, and "xy" goes one over.
    sheet.sheet().setContent({ 1, 1 }, test::repeated("é", 32766));
    // 16383 emoji take 32766 units, so one "x" fits, but a further emoji's two units do not.
    sheet.sheet().setContent({ 2, 1 }, test::repeated("😀", 16383));
    expectValues(sheet,
        {
            { "B1", "=RC[-1]&\"x\"", test::repeated("é", 32766) + "x" },
            { "C1", "=RC[-2]&\"xy\"", ErrorValue::Value },
            { "B2", "=RC[-1]&\"x\"", test::repeated("😀", 16383) + "x" },
            { "C2", "=RC[-2]&\"😀\"", ErrorValue::Value },
        });
}

TEST(Evaluation, ReferencesThatLeaveTheSheetGiveRefAtEveryEdge)
{
    FormulaSheet sheet;
    // Each of the first five leaves the sheet at a different edge: row 0, column 0, column 257,
    // row 65537, or a range partly outside. The last three stay on the sheet: C1 is empty and
    // reads 0, IV65536 is empty and gives 1, and RC[-255] from IV3 is A3, so 1+1 is 2.
    expectValues(sheet,
        {
            { "A1", "=R[-1]C", ErrorValue::Ref },
            { "B1", "=RC[-2]", ErrorValue::Ref },
            { "IV2", "=RC[1]", ErrorValue::Ref },
            { "C65536", "=R[1]C", ErrorValue::Ref },
            { "D1", "=SUM(R[-1]C:R[2]C)", ErrorValue::Ref },
            { "B2", "=R[-1]C[1]", 0.0 },
            { "A3", "=R65536C256+1", 1.0 },
            { "IV3", "=RC[-255]+1", 2.0 },
        });
}

TEST(Evaluation, FunctionsFollowTheApplicationsArgumentRules)
{
    FormulaSheet sheet = neighbourhood();
    // Text and booleans inside a range are skipped, but passed directly, "5" and TRUE count:
    // 10+5+1 is 16. COUNT gets 4 from B1:B3 and the literal 1. IF(1,,2) gives 0 for its empty
    // argument, and IF can return a range that SUM then adds up. INT rounds down, so 3+INT(-2.5)
    // is 0.
    expectValues(sheet,
        {
            { "E1", "=SUM(R1C2:R3C2)", 60.0 },
            { "E2", "=SUM(R1C2:R2C3)", 30.0 }, // text and TRUE in the block are passed over
            { "E3", "=SUM(R1C2,\"5\",TRUE)", 16.0 },
            { "E4", "=SUM(\"five\")", ErrorValue::Value },
            { "E5", "=SUM(R1C2:R3C3)", ErrorValue::Div0 },
            { "E6", "=SUM(R50C1:R60C1)", 0.0 },
            { "E7", "=AVERAGE(R1C2:R3C2)", 20.0 },
            { "E8", "=AVERAGE(R50C1)", ErrorValue::Div0 },
            { "E11", "=COUNT(R1C2:R4C3,1,\"x\")", 4.0 },
            { "E12", "=IF(R1C2>5,\"big\",\"small\")", std::string("big") },
            { "E13", "=IF(0,1)", false },
            { "E14", "=IF(1,,2)", 0.0 },
            { "E15", "=IF(R3C3,1,2)", ErrorValue::Div0 },
            { "E16", "=SUM(IF(1,R1C2:R2C2,0))", 30.0 },
            { "E17", "=AND(R2C3,1)", true },
            { "E18", "=OR(R50C1:R51C1)", ErrorValue::Value },
            { "E20", "=ABS(-3)+INT(-2.5)", 0.0 },
            { "E21", "=TRUE()", true },
        });
}

TEST(Evaluation, DatesUseThe1900SystemWithItsPhantomLeapDay)
{
    FormulaSheet sheet = neighbourhood();
    // Out-of-range parts roll over. Year 113 means 2013; month 13 is 1 January 2014 (41275+365);
    // month 0 is December 2012 (41275-31); 29 February 2013 is 1 March (41334). Serial 60 reads
    // back as 1900-02-29, and 2958465 is the last year-9999 serial.
    expectValues(sheet,
        {
            { "E1", "=DATE(2013,1,1)", 41275.0 },
            { "E2", "=DATE(1900,2,29)", 60.0 },
            { "E4", "=DATE(1900,1,0)", 0.0 },
            { "E5", "=DATE(113,1,1)", 41275.0 },
            { "E6", "=DATE(2013,13,1)", 41640.0 },
            { "E7", "=DATE(2013,0,1)", 41244.0 },
            { "E8", "=DATE(2013,2,29)", 41334.0 },
            { "E9", "=DATE(10000,1,1)", ErrorValue::Num },
            { "E10", "=DATE(1900,1,-1)", ErrorValue::Num },
            { "E11", "=DATE(YEAR(R1C4),MONTH(R1C4)+1,1)", 41306.0 },
            { "E12", "=YEAR(60)*10000+MONTH(60)*100+DAY(60)", 19000229.0 },
            { "E14", "=MONTH(-1)", ErrorValue::Num },
            { "E15", "=YEAR(2958465)", 9999.0 },
            { "E16", "=YEAR(2958466)", ErrorValue::Num },
            { "E17", "=MONTH(\"1/1/2013\")", 1.0 },
            { "E18", "=DAY(\"soon\")", ErrorValue::Value },
        });
}

TEST(Recalculation, FormulaeThatReachThemselvesGiveRefInsteadOfLoopingForever)
{
    FormulaSheet sheet;
    // A1 refers to itself, B1 and B2 to each other, and C1's range contains C1. D1 does not count
    // as circular because IF never evaluates the branch that is not taken.
    expectValues(sheet,
        {
            { "A1", "=RC+1", ErrorValue::Ref },
            { "B1", "=R[1]C", ErrorValue::Ref },
            { "B2", "=R[-1]C+1", ErrorValue::Ref },
            { "C1", "=SUM(R1C1:R2C2)", ErrorValue::Ref },
            { "D1", "=IF(1,5,RC)", 5.0 },
            { "E1", "=5", 5.0 },
        });
    // Breaking the circle brings the values back.
    sheet.enter("B2", "7");
    // With B2 a plain number, the circle is gone and B1 reads 7.
    EXPECT_EQ(sheet.value("B1"), xl::Value(7.0));
}

// A total over one column (the shape of every column total of a cash-flow sheet) sees each cell
// of its column that holds something, however far apart, and nothing beside it.
TEST(Recalculation, OneColumnBlocksSeeTheirCellsAndNothingBeside)
{
    FormulaSheet sheet;
    sheet.enter("A2", "1").enter("A500", "2").enter("B3", "100").enter("D5", "#DIV/0!");
    // A1000 adds A2 and A500, giving 3, and A700 doubles that to 6. A1 then adds A2, A500, A700
    // and A1000: 1+2+6+3 is 12. B3 sits beside the block and is not counted. E1's range holds E3,
    // which reads E1, so both are circular.
    expectValues(sheet,
        {
            { "A700", "=R[300]C*2", 6.0 }, // reads a total further down, worked out first
            { "A1000", "=SUM(R2C1:R500C1)", 3.0 },
            { "A1", "=SUM(R2C1:R65536C1)", 12.0 },
            { "B1", "=COUNT(R2C1:R65536C1)", 4.0 },
            { "D1", "=SUM(R2C4:R9C4)", ErrorValue::Div0 },
            { "E1", "=SUM(R2C5:R3C5)", ErrorValue::Ref },
            { "E3", "=R1C5+1", ErrorValue::Ref },
        });
}

TEST(Recalculation, ChainsOfAnyLengthNeedNoDeepRecursion)
{
    // Every cell refers to the one below, so the first cell needs the whole chain first.
    FormulaSheet sheet;
    constexpr int kLength = 60000;
    // Parsed once; every row gets the same tokens, since a relative offset means the same thing in
    // each row.
    const TokenArray next = std::get<Formula>(parseCellEntry("=R[1]C+1", "General").content).tokens;
    for (int row = 1; row < kLength; ++row)
        sheet.sheet().setContent({ row, 1 }, Formula { next, {} });
    sheet.enter("A" + std::to_string(kLength), "1");
    // A60000 holds 1 and each of the 59999 rows above adds 1, so A1 is 60000.
    EXPECT_EQ(sheet.value("A1"), xl::Value(static_cast<double>(kLength)));

    // A change reaches the whole chain on the next read.
    sheet.enter("A" + std::to_string(kLength), "2");
    EXPECT_EQ(sheet.value("A1"), xl::Value(static_cast<double>(kLength + 1)));
}

} // namespace
} // namespace penmoor::engine
