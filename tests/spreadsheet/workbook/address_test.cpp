/*
 * Tests the mapping between column numbers and letters, and the parsing and formatting of A1-style
 * addresses. parseAddress must ignore letter case and dollar signs and put reversed corners in
 * order, giving a Region. A block that spans every column or every row comes back as a row or
 * column region. formatAddress writes a region in absolute form unless a relative style is asked
 * for. Rejections are checked by message text.
 */
#include "spreadsheet/workbook/address.h"
#include "tests/support/errortext.h"

#include <gtest/gtest.h>

namespace penmoor::engine {
namespace {

// Each pair sits at a change in letter count or a carry: 26 is Z and 27 wraps to AA, AZ (52) gives
// way to BA (53), and IV (256) is the last column.
TEST(ColumnLetters, CrossesEachLetterBoundary)
{
    const std::pair<int, const char*> cases[] = {
        { 1, "A" },
        { 26, "Z" },
        { 27, "AA" },
        { 52, "AZ" },
        { 53, "BA" },
        { 255, "IU" },
        { 256, "IV" },
    };
    for (const auto& [column, letters] : cases)
        EXPECT_EQ(columnLetters(column), letters) << column;
}

struct ParsedAddress {
    const char* text;
    Region expected;
    // Written in formatAddress's default style, which these cases show to be absolute.
    const char* absolute; // formatAddress of the result
};

TEST(ParseAddress, AcceptsCellsBlocksRowsAndColumnsInEitherCase)
{
    // Braced regions read first row, first column, last row, last column, so B4:P51 is { 4, 2, 51,
    // 16 }. A block covering all 256 columns or all 65536 rows equals a rows or columns region and
    // is formatted as one.
    const ParsedAddress cases[] = {
        { "C5", Region::cell(5, 3), "$C$5" },
        { "c5", Region::cell(5, 3), "$C$5" },
        { "$C$5", Region::cell(5, 3), "$C$5" },
        { "B4:P51", { 4, 2, 51, 16 }, "$B$4:$P$51" },
        { "p51:b4", { 4, 2, 51, 16 }, "$B$4:$P$51" },
        { "IV65536", Region::cell(65536, 256), "$IV$65536" },
        { "1:1", Region::rows(1, 1), "$1:$1" },
        { "$3:$5", Region::rows(3, 5), "$3:$5" },
        { "A:A", Region::columns(1, 1), "$A:$A" },
        { "d:$IV", Region::columns(4, 256), "$D:$IV" },
        { "A1:IV1", Region::rows(1, 1), "$1:$1" },
        { "A1:A65536", Region::columns(1, 1), "$A:$A" },
        { "1:65536", Region::wholeSheet(), "$1:$65536" },
    };
    for (const ParsedAddress& c : cases) {
        const Region region = parseAddress(c.text);
        EXPECT_EQ(region, c.expected) << c.text;
        EXPECT_EQ(formatAddress(region), c.absolute) << c.text;
    }
    EXPECT_EQ(formatAddress({ 4, 2, 51, 16 }, AddressStyle::Relative), "B4:P51");
}

std::string parseError(const char* text)
{
    return test::failure([&] { parseAddress(text); }, "accepted");
}

TEST(ParseAddress, RejectsAddressesOutsideTheSheetNamingThem)
{
    // Columns past IV, row zero, rows past 65536, and numbers or letter runs too long for any
    // column or row all give the same bounds message.
    for (const char* text : { "IW1", "A65537", "A0", "XFD1", "AAAAAAAAAAAA1", "A99999999999999999999", "B4:IW51", "0:1",
             "1:65537", "A:IW" }) {
        EXPECT_EQ(parseError(text),
            "The address \"" + std::string(text) + "\" is outside the sheet (columns A to IV, rows 1 to 65536).");
    }
}

TEST(ParseAddress, RejectsMalformedAddressesNamingThem)
{
    // Only the quoted text and "is not a valid" are checked, so the rest of each message may
    // differ from case to case.
    for (const char* text : { "", "A", "1", "5C", "C5:", ":C5", "A1:B", "A:1", "1:A", "A1:B2:C3", "A 1", "$", "$$A1",
             "A$", "A1$", "C5,D6", "R1C1", "É1" }) {
        const std::string message = parseError(text);
        EXPECT_NE(message.find("\"" + std::string(text) + "\" is not a valid"), std::string::npos)
            << text << ": " << message;
    }
}

} // namespace
} // namespace penmoor::engine
