// The reader gives back what the writer wrote, and refuses damaged workbooks with a reason.
#include "base/unicode.h"
#include "spreadsheet/workbook/formatting.h"
#include "spreadsheet/xls/biffrecords.h"
#include "spreadsheet/xls/bytereader.h"
#include "spreadsheet/xls/compoundfilewriter.h"
#include "spreadsheet/xls/formaterror.h"
#include "spreadsheet/xls/globalsrecords.h"
#include "spreadsheet/xls/recordreader.h"
#include "spreadsheet/xls/recordwriter.h"
#include "spreadsheet/xls/sheetrecords.h"
#include "spreadsheet/xls/xlsreader.h"
#include "spreadsheet/xls/xlswriter.h"
#include "tests/support/errortext.h"
#include "tests/support/xls/cfbtestfiles.h"
#include "tests/support/xls/sampleworkbooks.h"
#include "tests/support/xls/workbookcompare.h"

#include <functional>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace penmoor::xls {
namespace {

using namespace engine;
using ::testing::HasSubstr;

// The reason a reading is refused with, or "(read)".
std::string refusal(const std::function<void()>& read)
{
    return penmoor::test::failure<FormatError>(read, "(read)");
}

Workbook sampleBook()
{
    Workbook book = test::cashFlowSample();
    test::addOddsAndEnds(book);
    book.setActiveSheet(1);
    return book;
}

TEST(XlsReader, GivesBackWhatWasWritten)
{
    const Workbook back = readXls(writeXls(sampleBook()));
    // A reference off the sheet is stored as a reference error, which reads back as #REF!.
    Workbook expected = sampleBook();
    expected.sheet(1).setContent({ 3, 5 }, Formula { { ErrorToken { xl::ErrorValue::Ref } }, xl::ErrorValue::Ref });
    EXPECT_EQ(test::workbookDifferences(expected, back), "");
    EXPECT_EQ(writeXls(back), writeXls(expected)) << "a workbook read and written again gives the same bytes";
}

// The active pane's selection is the sheet's, whichever order the panes come in.
TEST(XlsReader, GivesBackFrozenPanesConditionsAndLocks)
{
    Workbook book = sampleBook();
    test::addViewAids(book);
    book.sheet(0).select({ 7, 3, 8, 4 }, { 8, 4 });
    book.sheet(1).setContent({ 3, 5 }, Formula { { ErrorToken { xl::ErrorValue::Ref } }, xl::ErrorValue::Ref });
    const Workbook back = readXls(writeXls(book));
    EXPECT_EQ(test::workbookDifferences(book, back), "");
    EXPECT_EQ(back.sheet(0).conditionalFormats().size(), 2u);
}

TEST(XlsReader, GivesBackTextsAndWidthsAtTheEdgesOfTheRecords)
{
    const Workbook book = test::recordEdgesSample();
    EXPECT_EQ(test::workbookDifferences(book, readXls(writeXls(book))), "");
    // Default widths that DEFCOLWIDTH cannot hold, hiding every column among them, beside
    // columns of their own width and a whole-sheet format.
    for (const double width : { 0.0, 2.5, 8.0, 255.0 }) {
        Workbook widths;
        Sheet& sheet = widths.addSheet("Widths");
        sheet.setDefaultColumnWidth(width);
        sheet.setColumnWidth(3, 12.5);
        sheet.setColumnWidth(4, 0);
        sheet.setContent({ 1, 1 }, 1.0);
        EXPECT_EQ(test::workbookDifferences(widths, readXls(writeXls(widths))), "") << width;
        CellStyle filled;
        filled.fillColorIndex = 2;
        sheet.setSheetStyle(widths.styles().intern(filled));
        EXPECT_EQ(test::workbookDifferences(widths, readXls(writeXls(widths))), "") << width << " with a sheet format";
    }
}

// Merged areas are checked against one another once, not one at a time as they are added.
TEST(XlsReader, GivesBackManyMergedAreas)
{
    Workbook book;
    Sheet& sheet = book.addSheet("Merged");
    for (int row = 1; row <= 20000; ++row)
        sheet.addCheckedMergedArea({ row, 1 + row % 3, row, 4 + row % 3 });
    EXPECT_EQ(test::workbookDifferences(book, readXls(writeXls(book))), "");
}

TEST(XlsReader, KeepsTheFormulasItCannotExpressAsTheirResults)
{
    Workbook book;
    Sheet& sheet = book.addSheet("S");
    sheet.setContent({ 1, 1 }, Formula { { NameToken { "Total" } }, xl::ErrorValue::Name });
    const Workbook back = readXls(writeXls(book));
    const Formula* formula = std::get_if<Formula>(back.sheet(0).content({ 1, 1 }));
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->tokens, (TokenArray { ErrorToken { xl::ErrorValue::Name } }));
    EXPECT_EQ(formula->cachedValue, xl::Value { xl::ErrorValue::Name });
}

// The Workbook stream of the sample, damaged by a change to one record, in a compound file.
struct Damage {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> apply;
    const char* reason;
};

std::vector<std::uint8_t> wrap(const std::vector<std::uint8_t>& stream, const std::u16string& name = u"Workbook")
{
    const CompoundStream workbook { name, stream };
    return writeCompoundFile({ &workbook, 1 });
}

// The offset of the body of the n-th record of a type (0-based).
std::size_t bodyOf(const std::vector<std::uint8_t>& stream, std::uint16_t type, int n = 0)
{
    RecordReader records(stream, 0);
    while (!records.atEnd() && records.peekType() != 0) {
        const Record record = records.next();
        if (record.type == type && n-- == 0)
            return record.offset + biff::kRecordHeaderSize;
    }
    ADD_FAILURE() << "no record of type " << type;
    return 0;
}

// The stream with these bytes (whole records) inserted at `at`, the sheets' positions moved to
// match.
void insertRecords(std::vector<std::uint8_t>& stream, std::size_t at, const std::vector<std::uint8_t>& records)
{
    stream.insert(stream.begin() + static_cast<std::ptrdiff_t>(at), records.begin(), records.end());
    RecordReader reader(stream, 0);
    for (Record record = reader.next(); record.type != biff::kEof; record = reader.next()) {
        const std::size_t position = record.offset + biff::kRecordHeaderSize;
        if (record.type == biff::kBoundSheet && loadU32(&stream[position]) >= at)
            test::putU32(stream, position, static_cast<std::uint32_t>(loadU32(&stream[position]) + records.size()));
    }
}

TEST(XlsReader, MovesDatesAndTimesOfThe1904SystemToThe1900System)
{
    const struct {
        const char* format;
        double in1904;
        double in1900;
    } cases[] = {
        { "mmm-yy", 39813.0, 41275.0 }, // 1 January 2013
        { "h:mm", 0.75, 1462.75 },
        { "[h]:mm", 1.5, 1.5 }, // 36:00 in either system
        { "#,##0", 1000.0, 1000.0 },
    };
    Workbook book;
    Sheet& sheet = book.addSheet("Dates");
    for (int row = 1; const auto& c : cases) {
        sheet.setContent({ row, 1 }, c.in1904);
        applyFormat(
            book.styles(), sheet, Region::cell(row++, 1), [&](CellStyle& style) { style.numberFormat = c.format; });
    }
    auto stream = writeWorkbookStream(book);
    test::putU16(stream, bodyOf(stream, biff::kDateMode), 1);
    const Workbook back = readWorkbookStream(stream);
    for (int row = 1; const auto& c : cases) {
        EXPECT_EQ(*back.sheet(0).content({ row++, 1 }), CellContent(c.in1900)) << c.format;
    }
}

// A record of a type no reader knows.
const std::vector<std::uint8_t> kUnknownRecord { 0xBC, 0x7A, 0x05, 0x00, 'n', 'e', 'w', '!', 0 };

TEST(XlsReader, PassesOverRecordsItDoesNotKnow)
{
    const auto stream = writeWorkbookStream(sampleBook());
    auto extended = stream;
    insertRecords(extended, bodyOf(extended, biff::kWindow2) - biff::kRecordHeaderSize, kUnknownRecord);
    insertRecords(extended, bodyOf(extended, biff::kBof) + 16, kUnknownRecord);
    EXPECT_EQ(test::workbookDifferences(readWorkbookStream(stream), readWorkbookStream(extended)), "");
}

// A workbook of many sheets, each a BOF and an EOF, with a ROW record of its own height for
// `row` (1-based) in each when given.
std::vector<std::uint8_t> manySheets(int count, std::optional<int> row = std::nullopt)
{
    ByteBuffer out;
    RecordWriter writer(out);
    writeBof(writer, biff::kBofGlobals);
    std::vector<std::size_t> positions;
    for (int i = 1; i <= count; ++i)
        positions.push_back(writeBoundSheet(writer, u"S" + utf8ToUtf16(std::to_string(i))));
    writer.emptyRecord(biff::kEof);
    for (const std::size_t position : positions) {
        out.patchU32(position, static_cast<std::uint32_t>(writer.offset()));
        writeBof(writer, biff::kBofWorksheet);
        if (row) {
            RowRecord record;
            record.row = *row - 1;
            record.customHeight = true;
            writeRow(writer, record);
        }
        writer.emptyRecord(biff::kEof);
    }
    return out.take();
}

TEST(XlsReader, RefusesMoreSheetsThanAnyWorkbookHas)
{
    EXPECT_EQ(readWorkbookStream(manySheets(1024)).sheetCount(), 1024);
    EXPECT_THAT(refusal([] { readWorkbookStream(manySheets(1025)); }), HasSubstr("more than 1024 sheets"));
}

// The model keeps every row above the last one used, so a cell in the last row costs 65536 rows:
// a small file may have only a few sheets that reach it, a larger one more.
TEST(XlsReader, RefusesToReachTheLastRowInMoreSheetsThanTheFileCanPayFor)
{
    const Workbook eight = readWorkbookStream(manySheets(8, 65536));
    EXPECT_EQ(eight.sheet(7).lastStoredRow(), 65536);
    EXPECT_THAT(refusal([] { readWorkbookStream(manySheets(9, 65536)); }), HasSubstr("rows in all"));
    auto padded = manySheets(9, 65536);
    padded.resize(padded.size() + 65536, 0);
    EXPECT_EQ(readWorkbookStream(padded).sheetCount(), 9);
}

class DamagedWorkbook : public ::testing::TestWithParam<Damage> { };

TEST_P(DamagedWorkbook, IsRefusedWithItsReason)
{
    auto stream = writeWorkbookStream(sampleBook());
    ASSERT_NO_THROW(readXls(wrap(stream)));
    GetParam().apply(stream);
    EXPECT_THAT(refusal([&] { readXls(wrap(stream)); }), HasSubstr(GetParam().reason));
}

using test::putU16;
using test::putU32;

const Damage kDamages[] = {
    { "SheetOffsetOutside", [](auto& s) { putU32(s, bodyOf(s, biff::kBoundSheet), 0x7FFFFFF0); }, "beyond the end" },
    { "SheetOffsetNotAtBof", [](auto& s) { putU32(s, bodyOf(s, biff::kBoundSheet), 4); }, "BOF" },
    { "TwoSheetsOneOffset",
        [](auto& s) { putU32(s, bodyOf(s, biff::kBoundSheet, 1), loadU32(&s[bodyOf(s, biff::kBoundSheet)])); },
        "same position" },
    { "RecordRunsPastTheEnd", [](auto& s) { s.resize(bodyOf(s, biff::kSst) + 20); }, "runs past the end" },
    { "OlderFormat", [](auto& s) { putU16(s, 4, 0x0500); }, "older Excel format" },
    { "StringIndexOutside", [](auto& s) { putU32(s, bodyOf(s, biff::kLabelSst) + 6, 100000); }, "shared string" },
    { "FormatIndexOutside", [](auto& s) { putU16(s, bodyOf(s, biff::kLabelSst) + 4, 5000); }, "format 5000" },
    { "MissingFont", [](auto& s) { putU16(s, bodyOf(s, biff::kXf, 16), 4); }, "font 4" },
    { "MulBlankLengthLies", [](auto& s) { putU16(s, bodyOf(s, biff::kMulBlank) + 2, 250); }, "MULBLANK" },
    { "SstCountLies", [](auto& s) { putU32(s, bodyOf(s, biff::kSst) + 4, 1000000); }, "fewer strings" },
    { "PaletteSizeLies", [](auto& s) { putU16(s, bodyOf(s, biff::kPalette), 57); }, "57 colours" },
    { "GlobalsWithoutEof", [](auto& s) { s.resize(bodyOf(s, biff::kEof) - biff::kRecordHeaderSize); }, "EOF" },
    { "SheetWithoutEof", [](auto& s) { s.resize(bodyOf(s, biff::kWindow2, 1) - biff::kRecordHeaderSize); }, "EOF" },
    { "InvertedMergedArea", [](auto& s) { putU16(s, bodyOf(s, biff::kMergedCells) + 2, 9); }, "inverted" },
    { "OverlappingMergedAreas",
        [](auto& s) {
            // The sample's one merged area E2:G2, turned into two that share F2.
            const std::size_t at = bodyOf(s, biff::kMergedCells);
            putU16(s, at - 2, 18);
            putU16(s, at, 2);
            const std::vector<std::uint8_t> second { 1, 0, 1, 0, 5, 0, 5, 0 };
            s.insert(s.begin() + static_cast<std::ptrdiff_t>(at + 10), second.begin(), second.end());
            // The second sheet now starts 8 bytes later.
            const std::size_t position = bodyOf(s, biff::kBoundSheet, 1);
            putU32(s, position, loadU32(&s[position]) + 8);
        },
        "overlap" },
    { "CellBeyondColumnIV", [](auto& s) { putU16(s, bodyOf(s, biff::kLabelSst) + 2, 300); }, "column IV" },
    { "UnknownRecordWithALyingLength",
        [](auto& s) {
            insertRecords(s, bodyOf(s, biff::kWindow2) - biff::kRecordHeaderSize, { 0xBC, 0x7A, 0xFF, 0xFF, 1, 2, 3 });
        },
        "runs past the end" },
};

INSTANTIATE_TEST_SUITE_P(Faults, DamagedWorkbook, ::testing::ValuesIn(kDamages),
    [](const auto& test) { return std::string(test.param.name); });

TEST(XlsReader, RefusesContainersWithoutAWorkbook)
{
    const std::vector<std::uint8_t> text { 'h', 'e', 'l', 'l', 'o' };
    EXPECT_THAT(refusal([&] { readXls(wrap(text, u"Book")); }), HasSubstr("Excel 5 or 95"));
    EXPECT_THROW(readXls(wrap(text, u"Other")), FormatError);
    EXPECT_THROW(readXls(wrap(text)), FormatError);
    EXPECT_THROW(readXls(text), FormatError);
}

// Random damage to the records: the reader reads the result or refuses it, never more.
TEST(XlsReader, RandomDamageIsReadOrRefused)
{
    const auto stream = writeWorkbookStream(sampleBook());
    std::mt19937 random(41275);
    std::uniform_int_distribution<std::size_t> where(0, stream.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        auto damaged = stream;
        for (int k = 0; k < 1 + round % 8; ++k)
            damaged[where(random)] = static_cast<std::uint8_t>(value(random));
        try {
            (void)readXls(wrap(damaged));
        } catch (const FormatError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace penmoor::xls
