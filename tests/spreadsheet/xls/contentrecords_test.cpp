// Records that carry workbook content: exact bytes where the layout is easy to get subtly wrong
// (checked against files other writers produce), and write-then-parse for the rest.
#include "spreadsheet/xls/biffrecords.h"
#include "spreadsheet/xls/formaterror.h"
#include "spreadsheet/xls/globalsrecords.h"
#include "spreadsheet/xls/recordreader.h"
#include "spreadsheet/xls/rk.h"
#include "spreadsheet/xls/sheetrecords.h"
#include "tests/support/xls/recorddump.h"

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

namespace penmoor::xls {
namespace {

// Runs one writer callback against a fresh buffer and returns the bytes it produced.
std::vector<std::uint8_t> written(const std::function<void(RecordWriter&)>& write)
{
    ByteBuffer out;
    RecordWriter writer(out);
    write(writer);
    return out.take();
}

struct ExactCase {
    const char* name;
    std::function<void(RecordWriter&)> write;
    // The expected dump line gives the record id, then the body length, then the body bytes in
    // hex.
    const char* dump;
};

class ExactRecord : public ::testing::TestWithParam<ExactCase> { };

TEST_P(ExactRecord, HasTheBytesOtherReadersExpect)
{
    const auto lines = test::dumpRecords(written(GetParam().write));
    // Each case must write exactly one record.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], GetParam().dump);
}

const ExactCase kExactCases[] = {
    { "PrintAreaA1toP53",
        [](RecordWriter& w) {
            // A1:P53 is rows 0 to 52 and columns 0 to 15, which show as 34 00 and 0F 00 at the end
            // of the body.
            writePrintAreaName(w, 0, 0, { 0, 52, 0, 15 });
        },
        "0x0018 27 20 00 00 01 0B 00 00 00 01 00 00 00 00 00 00 06 3B 00 00 00 00 34 00 00 00 0F 00" },
    { "OwnSupBook", [](RecordWriter& w) { writeInternalSupBook(w, 1); }, "0x01AE 4 01 00 01 04" },
    { "ExternSheet", [](RecordWriter& w) { writeExternSheet(w, std::vector<std::uint16_t> { 0 }); },
        "0x0017 8 01 00 00 00 00 00 00 00" },
    { "SelectionC5",
        [](RecordWriter& w) {
            // The active cell is row 4, column 2 (C5), with one area C5:C5. The area's rows take
            // two bytes each, while its first and last columns take one byte each (02 02).
            writeSelection(w, 4, 2, std::vector<CellArea> { { 4, 4, 2, 2 } }, 0);
        },
        "0x001D 15 03 04 00 02 00 00 00 01 00 04 00 04 00 02 02" },
    { "GlobalsBof", [](RecordWriter& w) { writeBof(w, biff::kBofGlobals); },
        "0x0809 16 00 06 05 00 BB 0D CC 07 00 00 00 00 06 00 00 00" },
    { "LandscapeA4FitOnePage",
        [](RecordWriter& w) {
            SetupRecord setup;
            setup.landscape = true;
            // Zero header and footer margins make the two trailing doubles all zero bytes. The
            // body starts with paper size 9 (A4) and scale 100.
            setup.headerMargin = 0;
            setup.footerMargin = 0;
            writeSetup(w, setup);
        },
        "0x00A1 34 09 00 64 00 01 00 01 00 01 00 00 00 58 02 58 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 "
        "00" },
    { "WsBoolFitToPage", [](RecordWriter& w) { writeWsBool(w, true); }, "0x0081 2 C1 05" },
    { "RkForADateSerial",
        [](RecordWriter& w) {
            // 41275 is a whole number, so it fits RK as (41275 << 2) | 2 = 0x284EE. That gives EE
            // 84 02 00 after row 3, column 3 and format 16.
            writeNumber(w, { 3, 3, 16 }, 41275);
        },
        "0x027E 10 03 00 03 00 10 00 EE 84 02 00" },
    { "NumberWhenNoRkFits",
        [](RecordWriter& w) {
            // One third has no exact RK form, so a NUMBER record carries the full 8-byte double.
            writeNumber(w, { 0, 0, 15 }, 1.0 / 3);
        },
        "0x0203 14 00 00 00 00 0F 00 55 55 55 55 55 55 D5 3F" },
    { "RowWithHeightAndFormat",
        [](RecordWriter& w) {
            // Row 1 spans columns 0 to 16, 16 not included, with height 555 (0x022B) and format 17
            // (0x11) in the last two bytes.
            writeRow(w, { 1, 0, 16, 555, true, false, std::uint16_t { 17 } });
        },
        "0x0208 16 01 00 00 00 10 00 2B 02 00 00 00 00 C0 01 11 00" },
    { "MulBlank",
        [](RecordWriter& w) {
            // Three blanks starting at column 2 end at column 2 + 3 - 1 = 4, the last word of the
            // body.
            writeMulBlank(w, 4, 2, std::vector<std::uint16_t> { 16, 17, 16 });
        },
        "0x00BE 12 04 00 02 00 10 00 11 00 10 00 04 00" },
    { "UnfilledXf",
        [](RecordWriter& w) {
            XfRecord xf;
            xf.usedAttributes = 0xFC;
            writeXf(w, xf);
        },
        "0x00E0 20 00 00 00 00 01 00 20 00 00 FC 00 00 00 00 00 00 00 00 C0 20" },
    { "FormulaWithBooleanResult",
        [](RecordWriter& w) {
            // A boolean result is stored as type byte 1, value byte 1 and FF FF in the result's
            // top two bytes. Then come the 2-byte token length, 02 00, and the tokens 1D 01.
            writeFormula(w, { 0, 1, 15 }, true, std::vector<std::uint8_t> { 0x1D, 0x01 });
        },
        "0x0006 24 00 00 01 00 0F 00 01 00 01 00 00 00 FF FF 00 00 00 00 00 00 02 00 1D 01" },
};

INSTANTIATE_TEST_SUITE_P(Layouts, ExactRecord, ::testing::ValuesIn(kExactCases),
    [](const auto& test) { return std::string(test.param.name); });

// Each sample that encodes must decode to the same value and sign, including -0.0. Samples that do
// not encode are checked only by the explicit lines below. 536870911 and -536870912 are the ends
// of RK's 30-bit integer range.
TEST(ContentRecords, RkKeepsExactlyTheValuesItCanHold)
{
    const double samples[] = { 0, 1, -1, 41275, 536870911, -536870912, 536870912, 0.5, -2.25, 12.34, 0.01, 1e300, -0.0,
        0.1, 1.0 / 3, 123456789.12 };
    for (double value : samples) {
        const auto rk = encodeRk(value);
        if (rk) {
            EXPECT_EQ(decodeRk(*rk), value) << value;
            EXPECT_EQ(std::signbit(decodeRk(*rk)), std::signbit(value)) << value;
        }
    }
    EXPECT_TRUE(encodeRk(12.34).has_value()) << "two decimals fit as hundredths";
    EXPECT_TRUE(encodeRk(0.1).has_value());
    EXPECT_FALSE(encodeRk(1.0 / 3).has_value());
    EXPECT_FALSE(encodeRk(std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_FALSE(encodeRk(std::numeric_limits<double>::infinity()).has_value());
}

// 2100 one-row areas split into records of 1026, 1026 and 48, and the parts read back in the same
// order with nothing lost.
TEST(ContentRecords, MergedCellsSplitIntoRecordsOfAtMost1026Areas)
{
    std::vector<CellArea> areas;
    for (int i = 0; i < 2100; ++i)
        areas.push_back({ i, i, 0, 1 });
    const auto stream = written([&](RecordWriter& w) { writeMergedCells(w, areas); });
    // Reads records from offset 0 until the stream ends, adding each record's areas to the result.
    RecordReader records(stream, 0);
    std::vector<CellArea> back;
    std::vector<std::size_t> counts;
    while (!records.atEnd()) {
        const auto part = parseMergedCells(records.next().body);
        counts.push_back(part.size());
        back.insert(back.end(), part.begin(), part.end());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t> { 1026, 1026, 48 }));
    EXPECT_EQ(back, areas);
}

TEST(ContentRecords, ParsersRefuseImpossibleAreas)
{
    // The first row, 5, comes after the last row, 4.
    EXPECT_THROW(parseMergedCells(test::fromHex("01 00 05 00 04 00 00 00 01 00")), FormatError);
    // The count claims two areas, but the body holds bytes for only one.
    EXPECT_THROW(parseMergedCells(test::fromHex("02 00 05 00 05 00 00 00 01 00")), FormatError);
    // The single area runs from row 4 back to row 3.
    EXPECT_THROW(parseSelection(test::fromHex("03 00 00 00 00 00 00 01 00 04 00 03 00 02 02")), FormatError);
    // The columns run from 5 back to 4.
    EXPECT_THROW(parseColInfo(test::fromHex("05 00 04 00 24 09 0F 00 00 00 00 00")), FormatError);
    // Column 0x0100 = 256 lies past the last column, 255.
    EXPECT_THROW(parseCellHeader(test::fromHex("00 00 00 01 0F 00")), FormatError);
    // The version word here is 0x0500, while the globals BOF above writes 0x0600.
    EXPECT_THROW(parseBof(test::fromHex("00 05 05 00 00 00 00 00")), FormatError) << "BIFF5 is refused";
}

} // namespace
} // namespace penmoor::xls
