// The workbook writer seen from the records it writes: the cell table's order and index, token bytes of the cash-flow
// formulas, and the limits of the format refused with a reason.
#include "spreadsheet/workbook/formatting.h"
#include "spreadsheet/xls/biffrecords.h"
#include "spreadsheet/xls/bytereader.h"
#include "spreadsheet/xls/formaterror.h"
#include "spreadsheet/xls/formulatokens.h"
#include "spreadsheet/xls/globalsrecords.h"
#include "spreadsheet/xls/recordreader.h"
#include "spreadsheet/xls/sheetrecords.h"
#include "spreadsheet/xls/xlswriter.h"
#include "tests/support/errortext.h"
#include "tests/support/xls/recorddump.h"
#include "tests/support/xls/sampleworkbooks.h"

#include <algorithm>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace penmoor::xls {
namespace {

using namespace engine;

std::vector<Record> records(const std::vector<std::uint8_t>& stream, std::size_t from = 0)
{
    std::vector<Record> result;
    RecordReader reader(stream, from);
    while (!reader.atEnd()) {
        if (reader.peekType() == 0)
            break; // the padding after the last EOF
        result.push_back(reader.next());
        if (result.back().type == biff::kEof && from != 0)
            break;
    }
    return result;
}

// INDEX points at DEFCOLWIDTH and at each DBCELL; each DBCELL points back at its first ROW
// record and at the first cell of each of its rows, in row order.
TEST(XlsWriter, CellTableIsIndexed)
{
    Workbook book = test::largeSample(100, 5);
    const auto stream = writeWorkbookStream(book);
    std::size_t sheetAt = 0;
    for (const Record& record : records(stream)) {
        if (record.type == biff::kBoundSheet)
            sheetAt = parseBoundSheet(record.body).position;
    }
    const auto sheet = records(stream, sheetAt);
    ASSERT_GE(sheet.size(), 2u);
    ASSERT_EQ(sheet[1].type, biff::kIndex);
    ByteReader index(sheet[1].body, "INDEX");
    index.u32();
    EXPECT_EQ(index.u32(), 0u);
    EXPECT_EQ(index.u32(), 100u);
    std::map<std::size_t, Record> byOffset;
    for (const Record& record : sheet)
        byOffset[record.offset] = record;
    EXPECT_EQ(byOffset.at(index.u32()).type, biff::kDefColWidth);
    int blocks = 0;
    while (index.remaining() > 0) {
        const Record dbCell = byOffset.at(index.u32());
        ASSERT_EQ(dbCell.type, biff::kDbCell);
        ByteReader cells(dbCell.body, "DBCELL");
        const std::size_t firstRowAt = dbCell.offset - cells.u32();
        const Record firstRow = byOffset.at(firstRowAt);
        ASSERT_EQ(firstRow.type, biff::kRow);
        std::size_t at = firstRowAt + kRowRecordSize;
        for (int row = 0; cells.remaining() > 0; ++row) {
            at += cells.u16();
            const CellHeader cell = parseCellHeader(byOffset.at(at).body);
            EXPECT_EQ(cell.row, blocks * 32 + row);
            EXPECT_EQ(cell.column, 0);
        }
        ++blocks;
    }
    EXPECT_EQ(blocks, 4);
}

TEST(XlsWriter, DimensionsCoverEveryCellRecord)
{
    const auto stream = writeWorkbookStream(test::cashFlowSample());
    bool found = false;
    for (const Record& record : records(stream)) {
        if (record.type == biff::kDimensions) {
            // Rows 2 to 9 (the "#,##0" block reaches row 9), columns B to G.
            EXPECT_EQ(test::hex(record.body), "01 00 00 00 09 00 00 00 01 00 07 00 00 00");
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

std::string formulaBytes(const Workbook& book, int row, int column)
{
    const Formula* formula = std::get_if<Formula>(book.sheet(0).content({ row, column }));
    EXPECT_NE(formula, nullptr);
    const auto bytes = encodeFormula(formula->tokens, { row, column });
    return bytes ? test::hex(*bytes) : "none";
}

TEST(XlsWriter, FormulaTokensAsOtherWritersWriteThem)
{
    const Workbook book = test::cashFlowSample();
    // =DATE(YEAR(RC[-1]),MONTH(RC[-1])+1,1) in E4: references to D4, value class, relative.
    EXPECT_EQ(
        formulaBytes(book, 4, 5), "44 03 00 03 C0 41 45 00 44 03 00 03 C0 41 44 00 1E 01 00 03 1E 01 00 41 41 00");
    // =R[-2]C+R[-1]C in C7.
    EXPECT_EQ(formulaBytes(book, 7, 3), "44 04 00 02 C0 44 05 00 02 C0 03");
    // =SUM(RC[-4]:RC[-1]) in G5: the area is a reference-class operand of SUM.
    EXPECT_EQ(formulaBytes(book, 5, 7), "25 04 00 04 00 02 C0 05 C0 42 01 04 00");
}

TEST(XlsWriter, FormulaEdgesOfTheSheet)
{
    // A relative reference off the sheet becomes a reference error; an absolute one stays.
    const TokenArray above { ReferenceToken { { { -1, true }, { 0, true } } } };
    EXPECT_EQ(test::hex(*encodeFormula(above, { 1, 1 })), "4A 00 00 00 00");
    const TokenArray absolute { ReferenceToken { { { 65536, false }, { 256, false } } } };
    EXPECT_EQ(test::hex(*encodeFormula(absolute, { 1, 1 })), "44 FF FF FF 00");
    const TokenArray right { AreaToken { { { 0, true }, { 0, true } }, { { 0, true }, { 1, true } } },
        FunctionToken { 4, 1, {} } };
    EXPECT_EQ(test::hex(*encodeFormula(right, { 1, 256 })), "2B 00 00 00 00 00 00 00 00 42 01 04 00");
    EXPECT_FALSE(encodeFormula({ NameToken { "Total" } }, { 1, 1 }).has_value());
    EXPECT_FALSE(encodeFormula({ NumberToken { 1 }, FunctionToken { kUnknownFunctionIndex, 1, "MYFUNC" } }, { 1, 1 })
                     .has_value());
    EXPECT_THROW(encodeFormula({ StringToken { std::string(256, 'x') } }, { 1, 1 }), WriteError);
    EXPECT_THROW(encodeFormula({ OperatorToken { Operator::Add } }, { 1, 1 }), WriteError);
}

// Dates and times are stored as FORMAT records: the desktop application shows their built-in
// forms in the user's locale's way, not as the model says.
TEST(XlsWriter, DateFormatsAreWrittenOut)
{
    Workbook book;
    Sheet& sheet = book.addSheet("S");
    const std::vector<std::string> texts { "mmm-yy", "d-mmm-yy", "h:mm", "#,##0", "0.00%" };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        CellStyle style;
        style.numberFormat = texts[i];
        sheet.setContent({ 1, static_cast<int>(i) + 1 }, 41275.0);
        sheet.setCellStyle({ 1, static_cast<int>(i) + 1 }, book.styles().intern(style));
    }
    std::map<std::string, std::uint16_t> indexOf;
    std::vector<std::uint16_t> xfFormats;
    const auto stream = writeWorkbookStream(book);
    for (const Record& record : records(stream)) {
        if (record.type == biff::kFormat) {
            const FormatRecord format = parseFormat(record.body);
            indexOf[std::string(format.text.begin(), format.text.end())] = format.index;
        }
        if (record.type == biff::kXf)
            xfFormats.push_back(parseXf(record.body).format);
    }
    for (const char* date : { "mmm-yy", "d-mmm-yy", "h:mm" }) {
        ASSERT_TRUE(indexOf.count(date)) << date;
        EXPECT_GE(indexOf[date], 164) << date;
    }
    EXPECT_FALSE(indexOf.count("#,##0"));
    EXPECT_FALSE(indexOf.count("0.00%"));
    for (std::uint16_t builtin : { 3, 10 })
        EXPECT_NE(std::find(xfFormats.begin(), xfFormats.end(), builtin), xfFormats.end()) << builtin;
}

TEST(XlsWriter, RefusesWhatTheFormatCannotHold)
{
    Workbook manySheets;
    for (int i = 1; i <= 1025; ++i)
        manySheets.addSheet("S" + std::to_string(i));
    EXPECT_THROW(writeWorkbookStream(manySheets), WriteError);

    Workbook longText;
    longText.addSheet("S").setContent({ 3, 2 }, std::string(32768, 'x'));
    EXPECT_THAT(penmoor::test::failure<WriteError>([&] { writeWorkbookStream(longText); }), ::testing::HasSubstr("B3"));

    // 4001 formats from fills, alignments, wrap and a left edge, with one font and one number format.
    Workbook manyFormats;
    Sheet& sheet = manyFormats.addSheet("S");
    for (int i = 0; i < 4001; ++i) {
        CellStyle style;
        style.fillColorIndex = static_cast<std::uint8_t>(1 + i % 56);
        style.horizontal = static_cast<HorizontalAlignment>((i / 56) % 4);
        style.vertical = static_cast<VerticalAlignment>((i / 224) % 3);
        style.wrapText = (i / 672) % 2 != 0;
        style.edge(EdgeSide::Left).line = static_cast<LineStyle>((i / 1344) % 5);
        sheet.setCellStyle({ 1 + i / 200, 1 + i % 200 }, manyFormats.styles().intern(style));
    }
    EXPECT_THAT(
        penmoor::test::failure<WriteError>([&] { writeWorkbookStream(manyFormats); }), ::testing::HasSubstr("4000"));
}

} // namespace
} // namespace penmoor::xls
