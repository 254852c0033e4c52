// penmoor-build's workbooks in each mode as independent readers see them: xlrd reads the cells
// and sizes, LibreOffice recalculates every formula to the result the file caches.
#include "model/defaultlist.h"
#include "tests/app/buildtool/penmoorbuild.h"
#include "tests/support/temporaryfolder.h"
#include "tests/support/xls/files.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

namespace fs = std::filesystem;
using testing::runPenmoorBuild;
using testing::TemporaryFolder;
namespace reader = xls::test;
using Facts = std::map<std::string, std::string>;

std::string hexOf(const std::string& text)
{
    std::string hex;
    for (const unsigned char c : text) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", c);
        hex += digits;
    }
    return hex.empty() ? "-" : hex;
}

std::string fact(const Facts& facts, const std::string& key)
{
    const auto found = facts.find(key);
    return found == facts.end() ? "(none)" : found->second;
}

std::string cell(const Facts& facts, int row, int column)
{
    return fact(facts, "cell 0 " + std::to_string(row) + " " + std::to_string(column));
}

std::string text(const std::string& value)
{
    return "text " + hexOf(value);
}

// The labels of column B from row 5 down, as xlrd reads them.
std::vector<std::string> labels(const Facts& facts)
{
    std::vector<std::string> found;
    for (int row = 4; row < 1000; ++row) {
        const std::string value = cell(facts, row, 1);
        if (value.rfind("text ", 0) == 0) {
            found.push_back(value);
        }
    }
    return found;
}

// Every number xlrd reads as a cached result equals LibreOffice's own.
void expectSameNumbers(const Facts& cached, const Facts& recalculated)
{
    int compared = 0;
    for (const auto& [key, value] : cached) {
        if (key.rfind("cell 0 ", 0) != 0 || value.rfind("number ", 0) != 0) {
            continue;
        }
        const std::string other = fact(recalculated, "value" + key.substr(4));
        EXPECT_NE(other, "(none)") << key;
        if (other.rfind("float ", 0) == 0) {
            EXPECT_DOUBLE_EQ(std::stod(other.substr(6)), std::stod(value.substr(7))) << key;
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

class PenmoorBuildInterop : public ::testing::Test {
protected:
    void SetUp() override
    {
        PENMOOR_NEED_READER(reader::hasPythonModule("xlrd"), "python3-xlrd");
        PENMOOR_NEED_READER(reader::hasProgram("soffice"), "LibreOffice");
    }

    fs::path build(std::vector<std::string> words)
    {
        words.push_back("-o");
        words.push_back((m_folder / "plan.xls").string());
        const auto result = runPenmoorBuild(words);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return m_folder / "plan.xls";
    }

    TemporaryFolder m_folder;
};

TEST_F(PenmoorBuildInterop, ByYearWithAnEditedListOpensAndAddsUpElsewhere)
{
    std::vector<std::string> items { kDefaultItemNames.begin(), kDefaultItemNames.end() };
    items.insert(items.begin() + 4, { "  Grants (leading blanks)", "=1+1", "Miete & Nebenkosten (€)" });
    std::string list;
    for (const std::string& item : items) {
        list += item + "\n";
    }
    reader::writeFile(m_folder / "items.txt", list);

    const fs::path file = build(
        { "--company", "Harlenby & Söhne", "--by-year", "1990", "2000", "--items", (m_folder / "items.txt").string() });
    const Facts cached = reader::xlrdFacts(file);
    EXPECT_EQ(fact(cached, "sheet 0"), hexOf("CashFlow"));
    EXPECT_FALSE(cached.count("sheet 1"));
    EXPECT_EQ(cell(cached, 1, 7), text("Harlenby & Söhne"));
    // Eleven year columns D to N, then the total column O.
    EXPECT_EQ(cell(cached, 3, 3), "number 1990");
    EXPECT_EQ(cell(cached, 3, 13), "number 2000");
    EXPECT_EQ(cell(cached, 3, 14), text("Total Item EST"));
    // Every item label as written, the leading "_" dropped and nothing turned into a formula.
    std::vector<std::string> expected;
    for (const std::string& item : items) {
        expected.push_back(text(item.front() == '_' ? item.substr(1) : item));
    }
    EXPECT_EQ(labels(cached), expected);
    expectSameNumbers(cached, reader::libreOfficeFacts(file, m_folder.path()));
}

TEST_F(PenmoorBuildInterop, ByMonthDefaultsAndByWeekOpenElsewhere)
{
    const fs::path byMonth = build({ "--by-month", "2013", "2014" });
    const Facts months = reader::xlrdFacts(byMonth);
    // 1 January 2013 and the 24 months after it, up to the total column AB.
    EXPECT_EQ(cell(months, 3, 3), "number 41275");
    EXPECT_EQ(cell(months, 3, 27), text("Total Item EST"));
    std::vector<std::string> defaults;
    for (const std::string_view name : kDefaultItemNames) {
        defaults.push_back(text(std::string(name.front() == '_' ? name.substr(1) : name)));
    }
    EXPECT_EQ(labels(months), defaults);
    const Facts recalculated = reader::libreOfficeFacts(byMonth, m_folder.path());
    EXPECT_EQ(fact(recalculated, "value 0 3 26"), "date 2014-12-01");
    expectSameNumbers(months, recalculated);

    const fs::path byWeek = build({ "--by-week", "100" });
    const Facts weeks = reader::xlrdFacts(byWeek);
    EXPECT_EQ(cell(weeks, 3, 3), text("Week 1"));
    EXPECT_EQ(cell(weeks, 3, 102), text("Week 100"));
    EXPECT_EQ(cell(weeks, 3, 103), text("Total Item EST"));
    expectSameNumbers(weeks, reader::libreOfficeFacts(byWeek, m_folder.path()));
}

TEST_F(PenmoorBuildInterop, WritesThePictureAsPng)
{
    const fs::path picture = m_folder / "plan.png";
    const Facts saved = reader::xlrdFacts(build({ "--picture", picture.string() }));
    const std::vector<std::uint8_t> bytes = reader::readFile(picture);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(std::vector(bytes.begin(), bytes.begin() + 8),
        (std::vector<std::uint8_t> { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' }));
    const auto big = [&](std::size_t at) {
        return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
    };
    // The picture covers the used range from A1 to its last cell record, blank formatted cells
    // included, one pixel past its closing lines: columns of w characters (the file's width less
    // the padding, to the hundredth) are trunc(w * 7 + 5) pixels, rows of p points round(p * 4 / 3).
    int lastRow = 0;
    int lastColumn = 0;
    for (const auto& [key, value] : saved) {
        int row = 0;
        int column = 0;
        if (std::sscanf(key.c_str(), "cell 0 %d %d", &row, &column) == 2) {
            lastRow = std::max(lastRow, row);
            lastColumn = std::max(lastColumn, column);
        }
    }
    long width = 1;
    for (int column = 0; column <= lastColumn; ++column) {
        const std::string size = fact(saved, "column 0 " + std::to_string(column));
        ASSERT_NE(size, "(none)") << "column " << column;
        const double characters = std::round((std::stoi(size) / 256.0 * 7 - 5) / 7 * 100) / 100;
        width += static_cast<long>(std::trunc(characters * 7 + 5));
    }
    long height = 1;
    for (int row = 0; row <= lastRow; ++row) {
        const std::string size = fact(saved, "row 0 " + std::to_string(row));
        ASSERT_NE(size, "(none)") << "row " << row;
        height += std::lround(std::stoi(size) / 20.0 * 4 / 3);
    }
    EXPECT_EQ(big(16), width);
    EXPECT_EQ(big(20), height);
}

} // namespace
} // namespace penmoor
