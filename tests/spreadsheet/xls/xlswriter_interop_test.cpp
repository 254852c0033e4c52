// Our files read by someone else: python3-xlrd reads the content and formatting the model holds,
// Gnumeric and LibreOffice recalculate every formula to the value the model cached, LibreOffice
// reads the page setup, and our reader reads what LibreOffice saves.
#include "spreadsheet/numberformat/errortext.h"
#include "spreadsheet/xls/biffrecords.h"
#include "spreadsheet/xls/compoundfilewriter.h"
#include "spreadsheet/xls/recordreader.h"
#include "spreadsheet/xls/sheetrecords.h"
#include "spreadsheet/xls/xlsreader.h"
#include "spreadsheet/xls/xlswriter.h"
#include "tests/support/temporaryfolder.h"
#include "tests/support/xls/expecteddump.h"
#include "tests/support/xls/files.h"
#include "tests/support/xls/readers.h"
#include "tests/support/xls/sampleworkbooks.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

namespace penmoor::xls {
namespace {

using penmoor::testing::TemporaryFolder;

using namespace engine;

Workbook sampleBook()
{
    Workbook book = test::cashFlowSample();
    test::addOddsAndEnds(book);
    return book;
}

std::filesystem::path saveBytes(
    const TemporaryFolder& folder, const std::vector<std::uint8_t>& bytes, const std::string& name)
{
    const auto path = folder.file(name);
    test::writeFile(path, bytes);
    return path;
}

std::filesystem::path saveSample(const TemporaryFolder& folder, const Workbook& book, const std::string& name)
{
    return saveBytes(folder, writeXls(book), name);
}

// The sample saved with a wrong cached result in C7 of the first sheet (999 where the formula
// gives 350), for readers that must compute every formula themselves rather than show ours.
std::filesystem::path saveWithWrongCachedResult(const TemporaryFolder& folder, const Workbook& book)
{
    auto stream = writeWorkbookStream(book);
    RecordReader records(stream, 0);
    bool patched = false;
    while (!patched && !records.atEnd() && records.peekType() != 0) {
        const Record record = records.next();
        if (record.type != biff::kFormula)
            continue;
        const CellHeader cell = parseCellHeader(record.body);
        if (cell.row == 6 && cell.column == 2) {
            const double wrong = 999;
            EXPECT_EQ(std::get<Formula>(*book.sheet(0).content({ 7, 3 })).cachedValue, xl::Value { 350.0 });
            // Little-endian hosts only, as in CI.
            std::memcpy(stream.data() + record.offset + biff::kRecordHeaderSize + 6, &wrong, sizeof wrong);
            patched = true;
        }
    }
    EXPECT_TRUE(patched);
    const CompoundStream workbook { u"Workbook", stream };
    return saveBytes(folder, writeCompoundFile({ &workbook, 1 }), "patched.xls");
}

// Calls visit(sheet index, position, cached value) for every formula of the workbook.
void forEachFormula(const Workbook& book, const std::function<void(int, CellPosition, const xl::Value&)>& visit)
{
    for (int index = 0; index < book.sheetCount(); ++index) {
        book.sheet(index).forEachContent(Region::wholeSheet(), [&](CellPosition position, const CellContent& content) {
            if (const Formula* formula = std::get_if<Formula>(&content))
                visit(index, position, formula->cachedValue);
        });
    }
}

std::string cellName(CellPosition position)
{
    return columnLetters(position.column) + std::to_string(position.row);
}

// The fields of Gnumeric's export, separated by "|" and written without quotes: no text of
// the sample holds a "|" or a line break.
std::vector<std::vector<std::string>> fieldsOf(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string>& fields = rows.emplace_back();
        std::istringstream cells(line);
        for (std::string field; std::getline(cells, field, '|');)
            fields.push_back(field);
    }
    return rows;
}

bool sameNumber(double expected, const std::string& text)
{
    char* end = nullptr;
    const double actual = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0'
        && std::abs(actual - expected) <= 1e-12 * std::max(1.0, std::abs(expected));
}

// Where Gnumeric's CSV export starts: the first row and column that hold content.
CellPosition contentOrigin(const Sheet& sheet)
{
    CellPosition origin { kMaxRows, kMaxColumns };
    sheet.forEachContent(Region::wholeSheet(), [&](CellPosition position, const CellContent&) {
        origin.row = std::min(origin.row, position.row);
        origin.column = std::min(origin.column, position.column);
    });
    return origin;
}

TEST(XlsInterop, XlrdReadsWhatTheModelHolds)
{
    PENMOOR_NEED_READER(test::hasPythonModule("xlrd"), "python3-xlrd");
    TemporaryFolder folder;
    const Workbook book = sampleBook();
    const auto path = saveSample(folder, book, "sample.xls");
    const auto actual = test::lines(test::runPythonScript("xlrd_dump.py", { path.string() }));
    EXPECT_EQ(test::lineDifferences(test::expectedXlrdDump(book), actual), "");

    // The line styles in the format's own codes: 1 thin (the grid in colour 16, grey), and on
    // columns H and I of the second sheet 7 hair, 5 thick and 2 medium in the automatic colour.
    const auto lineStarting = [&](const std::string& start) {
        const auto found = std::find_if(
            actual.begin(), actual.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
        return found == actual.end() ? std::string("(none)") : *found;
    };
    const std::string grid = lineStarting("format 0 4 2 ");
    EXPECT_NE(grid.find(" left=1:808080 right=1:808080 top=1:808080 bottom=1:808080 "), std::string::npos) << grid;
    for (const char* start : { "column 1 7 ", "column 1 8 " }) {
        const std::string column = lineStarting(start);
        EXPECT_NE(column.find(" right=5:"), std::string::npos) << column;
        EXPECT_NE(column.find(" left=7:"), std::string::npos) << column;
        EXPECT_NE(column.find(" top=0:- bottom=2:auto "), std::string::npos) << column;
    }
}

// Frozen panes and the cells' locked flag as xlrd reads them.
TEST(XlsInterop, XlrdReadsFrozenPanesAndLocks)
{
    PENMOOR_NEED_READER(test::hasPythonModule("xlrd"), "python3-xlrd");
    TemporaryFolder folder;
    Workbook book = sampleBook();
    test::addViewAids(book);
    const auto path = saveSample(folder, book, "aids.xls");
    const auto actual = test::lines(test::runPythonScript("xlrd_dump.py", { path.string() }));
    EXPECT_EQ(test::lineDifferences(test::expectedXlrdDump(book), actual), "");
    EXPECT_NE(std::find(actual.begin(), actual.end(), "pane 0 1 4 2 4 2 0"), actual.end());
}

// Strings split across records as xlrd joins them again: an emoji on the end of the SST record,
// long formula results in STRING and CONTINUE records; and a default width in every column.
TEST(XlsInterop, XlrdReadsTextsAndWidthsAtTheEdgesOfTheRecords)
{
    PENMOOR_NEED_READER(test::hasPythonModule("xlrd"), "python3-xlrd");
    TemporaryFolder folder;
    const Workbook book = test::recordEdgesSample();
    const auto path = saveSample(folder, book, "edges.xls");
    const auto actual = test::lines(test::runPythonScript("xlrd_dump.py", { path.string() }));
    EXPECT_EQ(test::lineDifferences(test::expectedXlrdDump(book), actual), "");
}

// Gnumeric recalculates every formula from our tokens; each result must equal the one the model
// cached, including C7, whose cached result in the file is wrong on purpose.
TEST(XlsInterop, GnumericRecalculatesToTheCachedResults)
{
    PENMOOR_NEED_READER(test::hasProgram("ssconvert"), "ssconvert (gnumeric)");
    TemporaryFolder folder;
    const Workbook book = sampleBook();
    const auto path = saveWithWrongCachedResult(folder, book);
    const auto pattern = folder.file("sheet%n.csv").string();
    const auto result = test::runCommand({ "ssconvert", "--recalc", "-S", "--export-type=Gnumeric_stf:stf_assistant",
        "-O", "separator=| format=raw quoting-mode=never", path.string(), pattern });
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::vector<std::vector<std::string>>> sheets;
    std::vector<CellPosition> origins;
    for (int index = 0; index < book.sheetCount(); ++index) {
        std::ifstream in(folder.file("sheet" + std::to_string(index) + ".csv"));
        std::ostringstream text;
        text << in.rdbuf();
        sheets.push_back(fieldsOf(text.str()));
        origins.push_back(contentOrigin(book.sheet(index)));
    }
    int checked = 0;
    forEachFormula(book, [&](int index, CellPosition position, const xl::Value& cached) {
        const auto& rows = sheets[static_cast<std::size_t>(index)];
        const auto row = static_cast<std::size_t>(position.row - origins[static_cast<std::size_t>(index)].row);
        const auto column = static_cast<std::size_t>(position.column - origins[static_cast<std::size_t>(index)].column);
        const std::string shown = row < rows.size() && column < rows[row].size() ? rows[row][column] : "";
        const std::string where = "sheet " + std::to_string(index) + " " + cellName(position);
        if (const double* number = std::get_if<double>(&cached)) {
            EXPECT_TRUE(sameNumber(*number, shown)) << where << ": cached " << *number << ", Gnumeric " << shown;
        } else if (const std::string* text = std::get_if<std::string>(&cached)) {
            EXPECT_EQ(shown, *text) << where;
        } else if (const bool* flag = std::get_if<bool>(&cached)) {
            EXPECT_EQ(shown, *flag ? "TRUE" : "FALSE") << where;
        } else if (const xl::ErrorValue* error = std::get_if<xl::ErrorValue>(&cached)) {
            EXPECT_EQ(shown, numberformat::errorText(*error)) << where;
        }
        ++checked;
    });
    EXPECT_EQ(checked, 14);
}

// "1900-03-01" style text of a 1900-system date serial (valid from March 1900 on).
std::string isoDate(double serial)
{
    using namespace std::chrono;
    const year_month_day date { sys_days { 1899y / December / 30 } + days { static_cast<int>(serial) } };
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string inches(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%gin", value);
    return text;
}

// What lo_fods_dump.py prints for a sheet's page: orientation, paper, margins and scaling, in
// LibreOffice's own units, properties in the script's order (by name).
std::string expectedPage(const PageSetup& page)
{
    const bool landscape = page.orientation == Orientation::Landscape;
    std::string width = page.paperSize == 9 ? "8.2681in" : "8.5in";
    std::string height = page.paperSize == 9 ? "11.6929in" : "11in";
    if (landscape)
        std::swap(width, height);
    std::string line = "margin-bottom=" + inches(page.bottomMarginInches)
        + " margin-left=" + inches(page.leftMarginInches) + " margin-right=" + inches(page.rightMarginInches)
        + " margin-top=" + inches(page.topMarginInches) + " page-height=" + height + " page-width=" + width
        + " print-orientation=" + (landscape ? "landscape" : "portrait");
    if (page.zoomPercent)
        line += " scale-to=" + std::to_string(*page.zoomPercent) + "%";
    else
        line += " scale-to-X=" + std::to_string(page.fitToPagesWide)
            + " scale-to-Y=" + std::to_string(page.fitToPagesTall);
    return line;
}

TEST(XlsInterop, LibreOfficeReadsThePageSetupAndRecalculates)
{
    PENMOOR_NEED_READER(test::hasProgram("soffice"), "LibreOffice (libreoffice-calc-nogui)");
    TemporaryFolder folder;
    const Workbook book = sampleBook();
    // LibreOffice must compute the results itself, not show ours: C7's cached result is wrong.
    const auto shown = test::libreOfficeFacts(saveWithWrongCachedResult(folder, book), folder.path());
    for (int index = 0; index < book.sheetCount(); ++index) {
        const auto page = shown.find("page " + std::to_string(index));
        ASSERT_NE(page, shown.end()) << "no page of sheet " << index;
        EXPECT_EQ(page->second, expectedPage(book.sheet(index).pageSetup()));
    }
    forEachFormula(book, [&](int index, CellPosition position, const xl::Value& cached) {
        const double* number = std::get_if<double>(&cached);
        if (!number)
            return;
        const auto fact = shown.find("value " + std::to_string(index) + " " + std::to_string(position.row - 1) + " "
            + std::to_string(position.column - 1));
        ASSERT_NE(fact, shown.end()) << "LibreOffice shows nothing at " << cellName(position);
        std::istringstream words(fact->second);
        std::string type;
        std::string value;
        words >> type >> value;
        ASSERT_TRUE(type == "float" || type == "date") << cellName(position) << ": " << fact->second;
        if (type == "date")
            EXPECT_EQ(value, isoDate(*number)) << cellName(position);
        else
            EXPECT_TRUE(sameNumber(*number, value)) << cellName(position) << ": " << value;
    });
}

// Our reader on a workbook LibreOffice saved from ours: its own record choices (formulas for
// constants, shared formulas, its palette, its spelling of number formats) read back to the
// same contents, formats, merges and page.
TEST(XlsInterop, ReadsWhatLibreOfficeSavesFromOurWorkbook)
{
    PENMOOR_NEED_READER(test::hasProgram("soffice"), "LibreOffice (libreoffice-calc-nogui)");
    TemporaryFolder folder;
    TemporaryFolder resaved;
    const Workbook book = sampleBook();
    const auto converted = test::convertWithLibreOffice(saveSample(folder, book, "sample.xls"), "xls", resaved.path());
    ASSERT_FALSE(converted.empty());
    const Workbook back = readXls(test::readFile(converted));
    ASSERT_EQ(back.sheetCount(), book.sheetCount());
    for (int index = 0; index < book.sheetCount(); ++index) {
        const Sheet& want = book.sheet(index);
        const Sheet& got = back.sheet(index);
        EXPECT_EQ(got.name(), want.name());
        want.forEachContent(Region::wholeSheet(), [&](CellPosition position, const CellContent& content) {
            const CellContent* read = got.content(position);
            ASSERT_NE(read, nullptr) << cellName(position);
            if (std::holds_alternative<Formula>(content)) {
                // LibreOffice caches text and boolean results as numbers; the tokens must decode.
                EXPECT_TRUE(std::holds_alternative<Formula>(*read)) << cellName(position);
            } else if (const Formula* formula = std::get_if<Formula>(read)) {
                // Constants it writes as formulas keep their value as the result.
                EXPECT_EQ(formula->cachedValue.index(), content.index()) << cellName(position);
            } else {
                EXPECT_EQ(*read, content) << cellName(position);
            }
            // What the cell shows, number format aside (LibreOffice spells it its own way).
            CellStyle wantStyle = book.styles().style(want.effectiveStyle(position));
            CellStyle gotStyle = back.styles().style(got.effectiveStyle(position));
            // Colours by what they show: LibreOffice arranges the palette its own way.
            const auto shown
                = [](const Workbook& b, std::uint8_t colour) { return colour ? b.color(colour) : 0xFFFFFFFFu; };
            EXPECT_EQ(shown(back, gotStyle.font.colorIndex), shown(book, wantStyle.font.colorIndex))
                << cellName(position);
            gotStyle.font.colorIndex = wantStyle.font.colorIndex;
            EXPECT_EQ(gotStyle.font, wantStyle.font) << cellName(position);
            EXPECT_EQ(gotStyle.horizontal, wantStyle.horizontal) << cellName(position);
            EXPECT_EQ(gotStyle.wrapText, wantStyle.wrapText) << cellName(position);
            EXPECT_EQ(shown(back, gotStyle.fillColorIndex), shown(book, wantStyle.fillColorIndex))
                << cellName(position);
            for (std::size_t side = 0; side < 4; ++side)
                EXPECT_EQ(gotStyle.edges[side].line, wantStyle.edges[side].line) << cellName(position);
        });
        std::vector<Region> wantMerged = want.mergedAreas();
        EXPECT_EQ(got.mergedAreas(), wantMerged);
        const PageSetup& page = want.pageSetup();
        const PageSetup& gotPage = got.pageSetup();
        EXPECT_EQ(gotPage.printArea, page.printArea);
        EXPECT_EQ(gotPage.orientation, page.orientation);
        EXPECT_EQ(gotPage.paperSize, page.paperSize);
        EXPECT_EQ(gotPage.zoomPercent, page.zoomPercent);
        EXPECT_DOUBLE_EQ(gotPage.leftMarginInches, page.leftMarginInches);
        EXPECT_DOUBLE_EQ(gotPage.topMarginInches, page.topMarginInches);
        for (int column = 1; column <= 12; ++column)
            EXPECT_NEAR(got.effectiveColumnWidth(column), want.effectiveColumnWidth(column), 0.02) << column;
        for (int row = 1; row <= 8; ++row)
            EXPECT_NEAR(got.effectiveRowHeight(row), want.effectiveRowHeight(row), 0.05) << row;
    }
}

} // namespace
} // namespace penmoor::xls
