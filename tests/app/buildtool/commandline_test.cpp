/*
 * Tests `parseCommandLine` and `usageText`. The fixture swaps the placeholders `OUT` and `PIC` for
 * paths in a temporary folder of its own. It parses against a fixed current year and either
 * returns the build request or catches the `UsageError` message for comparison with the exact
 * expected text. The cases cover the defaults, options in any order, `--help` handling, range and
 * format checks on years and week counts, output and picture paths, and reading the items file.
 */
#include "app/buildtool/commandline.h"
#include "spreadsheet/builtin/builtinworkbook.h"
#include "tests/support/errortext.h"
#include "tests/support/temporaryfolder.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace penmoor {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;

// Passed as the current year, so the defaults and two-digit years do not depend on the clock.
constexpr int kThisYear = 2024;

class CommandLineTest : public ::testing::Test {
protected:
    // The arguments with "OUT" and "PIC" standing for files in the test's own folder.
    std::vector<std::string> arguments(std::vector<std::string> args) const
    {
        // Only arguments that equal a placeholder exactly are replaced; all other arguments pass
        // through unchanged.
        for (std::string& arg : args) {
            if (arg == "OUT") {
                arg = (m_folder / "plan.xls").string();
            } else if (arg == "PIC") {
                arg = (m_folder / "plan.png").string();
            }
        }
        return args;
    }
    BuildRequest parsed(std::vector<std::string> args) const
    {
        return parseCommandLine(arguments(std::move(args)), kThisYear).request;
    }
    std::string refusal(std::vector<std::string> args) const
    {
        // Gives the text of the `UsageError` that the parse raises, for comparison with the
        // expected message.
        return test::failure<UsageError>([&] { parseCommandLine(arguments(args), kThisYear); }, "(accepted)");
    }

    TemporaryFolder m_folder;
};

TEST_F(CommandLineTest, DefaultsToByMonthOverTheCurrentYearWithoutCompany)
{
    // Only `-o` is given, so every other field shows its default.
    const BuildRequest request = parsed({ "-o", "OUT" });
    EXPECT_EQ(request.mode, PeriodMode::ByMonth);
    EXPECT_EQ(request.firstYear, kThisYear);
    EXPECT_EQ(request.lastYear, kThisYear);
    EXPECT_EQ(request.company, "");
    EXPECT_TRUE(request.items.empty());
    EXPECT_FALSE(request.picture);
    // The output is the path as given, here inside the test's folder.
    EXPECT_EQ(request.output, m_folder / "plan.xls");
}

TEST_F(CommandLineTest, TakesEveryOptionInAnyOrder)
{
    // The company value begins with a dash and ends with a space, yet it is taken verbatim because
    // it sits where a value is expected.
    const BuildRequest byYear
        = parsed({ "-o", "OUT", "--by-year", "1990", "2090", "--company", "-Harlenby & Sons ", "--picture", "PIC" });
    EXPECT_EQ(byYear.mode, PeriodMode::ByYear);
    // 1990 to 2090 spans exactly 100 years, the most that `--by-year` takes; 2095 is refused
    // below.
    EXPECT_EQ(byYear.firstYear, 1990);
    EXPECT_EQ(byYear.lastYear, 2090);
    EXPECT_EQ(byYear.company, "-Harlenby & Sons ");
    EXPECT_EQ(byYear.picture, m_folder / "plan.png");

    const BuildRequest byWeek = parsed({ "--by-week", "100", "-o", "OUT" });
    EXPECT_EQ(byWeek.mode, PeriodMode::ByWeek);
    // 100 is the upper bound for weeks.
    EXPECT_EQ(byWeek.weeks, 100);

    // Two-digit years stand for this century, as the main window reads them.
    const BuildRequest byMonth = parsed({ "--by-month", "13", "0023", "-o", "OUT" });
    EXPECT_EQ(byMonth.mode, PeriodMode::ByMonth);
    // "13" and "0023" are both read as two-digit years and become 2013 and 2023, which is also
    // exactly the 10-year limit for `--by-month`.
    EXPECT_EQ(byMonth.firstYear, 2013);
    EXPECT_EQ(byMonth.lastYear, 2023);
}

TEST_F(CommandLineTest, HelpWhereAnOptionIsExpectedWinsOverEverythingElse)
{
    // Help wins even after a week count of 0 that would otherwise be refused, and even when
    // `--by-week` is left without its value.
    EXPECT_TRUE(parseCommandLine({ "--by-week", "0", "--help" }, kThisYear).helpWanted);
    EXPECT_TRUE(parseCommandLine({ "--help", "--by-week" }, kThisYear).helpWanted);
    // As the value of an option it is that value.
    const CommandLine named = parseCommandLine(arguments({ "--company", "--help", "-o", "OUT" }), kThisYear);
    EXPECT_FALSE(named.helpWanted);
    EXPECT_EQ(named.request.company, "--help");
    // As the value of `--by-year`, "--help" is checked as a year and refused.
    EXPECT_EQ(refusal({ "--by-year", "2013", "--help", "-o", "OUT" }),
        "--by-year: \"--help\" is not a year (a whole number such as 2013).");

    const std::string help = usageText(true);
    for (const char* mentioned :
        { "--company", "--by-year", "--by-month", "--by-week", "--items", "--picture", "-o", "--help", "Exit status",
            "TOTAL CASH RECEIPTS", "Cash Position (end of month)", "Also write a PNG picture" }) {
        EXPECT_NE(help.find(mentioned), std::string::npos) << mentioned;
    }
    const std::string withoutPictures = usageText(false);
    // Without picture support, the help drops the picture line and instead marks `--picture` as
    // not available, in a fixed layout up to the `-o` line.
    EXPECT_EQ(withoutPictures.find("Also write a PNG picture"), std::string::npos);
    EXPECT_NE(withoutPictures.find("--picture FILE.png     Not available: this build of penmoor-build was made without "
                                   "Qt and\n                         writes no pictures.\n  -o OUT.xls"),
        std::string::npos)
        << withoutPictures;
}

TEST_F(CommandLineTest, RefusesWhatTheMainWindowWouldCorrectOrRefuse)
{
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    // Each case gives one refusal: a reversed range, a span over 100 years for `--by-year` or 10
    // for `--by-month`, years outside 1970 to 9999, weeks outside 1 to 100, a company name that is
    // not UTF-8 or is 32768 characters long, and missing, repeated, clashing, unknown or extra
    // arguments.
    const Case cases[] = {
        { { "--by-year", "2015", "2013", "-o", "OUT" }, "--by-year: the first year 2015 is after the last year 2013." },
        { { "--by-year", "1990", "2095", "-o", "OUT" },
            "--by-year: the last year may be at most 100 years after the first, but 2095 is 105 years after 1990." },
        { { "--by-month", "2013", "2024", "-o", "OUT" },
            "--by-month: the last year may be at most 10 years after the first, but 2024 is 11 years after 2013." },
        { { "--by-year", "1969", "2013", "-o", "OUT" }, "--by-year: the year 1969 is before 1970." },
        { { "--by-month", "2013", "10000", "-o", "OUT" }, "--by-month: the year 10000 is after 9999." },
        { { "--by-year", "2013abc", "2014", "-o", "OUT" },
            "--by-year: \"2013abc\" is not a year (a whole number such as 2013)." },
        { { "--by-year", "-5", "2014", "-o", "OUT" },
            "--by-year: \"-5\" is not a year (a whole number such as 2013)." },
        { { "--by-week", "0", "-o", "OUT" }, "--by-week: \"0\" is not a number of weeks from 1 to 100." },
        { { "--by-week", "5.5", "-o", "OUT" }, "--by-week: \"5.5\" is not a number of weeks from 1 to 100." },
        { { "--by-week", "99999999999", "-o", "OUT" },
            "--by-week: \"99999999999\" is not a number of weeks from 1 to 100." },
        { { "--company", "\xC3\x28", "-o", "OUT" }, "--company: the name is not UTF-8 text." },
        { { "--company", std::string(32768, 'x'), "-o", "OUT" },
            "--company: the name is longer than a cell can hold." },
        { {}, "-o is missing: name the workbook to write, such as -o plan.xls." },
        { { "-o" }, "-o needs a value." },
        { { "-o", "OUT", "--by-year", "2013" }, "--by-year needs 2 values." },
        { { "-o", "OUT", "-o", "OUT" }, "-o is given twice." },
        { { "-o", "OUT", "--by-week", "3", "--by-year", "2013", "2014" },
            "choose one of --by-year, --by-month and --by-week, not --by-week and --by-year." },
        { { "-o", "OUT", "--verbose" }, "unknown option \"--verbose\"." },
        { { "-o", "OUT", "extra.xls" }, "unexpected argument \"extra.xls\"." },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal(c.args), c.problem) << ::testing::PrintToString(c.args);
    }
}

TEST_F(CommandLineTest, RefusesOutputsThatCannotBeWritten)
{
    // A folder whose name passes the extension check, so the "that is a folder" refusal is the one
    // that trips.
    fs::create_directory(m_folder / "folder.xls");
    const std::string folder = m_folder.path().string();
    // The expected wording depends on whether this build can save .xlsx.
    const bool openXml = engine::canSaveAs(xl::FileFormat::OpenXmlWorkbook);
    const std::string workbookNames = openXml
        ? "the name must end in .xls (an Excel 97-2003 workbook) or .xlsx (an Excel workbook)."
        : "the name must end in .xls (an Excel 97-2003 workbook); this build writes no .xlsx.";
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    // Both a name ending in .xlsm and a name that is only ".xlsx" are refused with the
    // workbook-name message.
    const Case cases[] = {
        { { "-o", folder + "/missing/plan.xls" },
            "-o \"" + folder + "/missing/plan.xls\": the folder \"" + folder + "/missing\" does not exist." },
        { { "-o", folder + "/folder.xls" }, "-o \"" + folder + "/folder.xls\": that is a folder." },
        { { "-o", folder + "/plan.xlsm" }, "-o \"" + folder + "/plan.xlsm\": " + workbookNames },
        { { "-o", ".xlsx" }, "-o \".xlsx\": " + workbookNames },
        { { "-o", "OUT", "--picture", folder + "/plan.bmp" },
            "--picture \"" + folder + "/plan.bmp\": the name must end in .png (a PNG picture)." },
        { { "-o", "OUT", "--picture", folder + "/missing/plan.png" },
            "--picture \"" + folder + "/missing/plan.png\": the folder \"" + folder + "/missing\" does not exist." },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal(c.args), c.problem) << ::testing::PrintToString(c.args);
    }
    // Letter case does not matter, the extension picks the format, and a name without a folder
    // goes to the current one.
    EXPECT_EQ(parsed({ "-o", folder + "/PLAN.XLS" }).output, m_folder / "PLAN.XLS");
    EXPECT_EQ(parsed({ "-o", folder + "/PLAN.XLS" }).format, xl::FileFormat::Excel8);
    if (openXml) {
        EXPECT_EQ(parsed({ "-o", folder + "/Plan.XlsX" }).format, xl::FileFormat::OpenXmlWorkbook);
    }
    // A bare name stays relative, exactly as given.
    EXPECT_EQ(parsed({ "-o", "plan.xls" }).output, fs::path("plan.xls"));
}

TEST_F(CommandLineTest, ReadsTheItemsFileItNames)
{
    const fs::path missing = m_folder / "missing.txt";
    EXPECT_EQ(refusal({ "--items", missing.string(), "-o", "OUT" }),
        "--items \"" + missing.string() + "\": the file cannot be read: No such file or directory.");
    EXPECT_EQ(refusal({ "--items", m_folder.path().string(), "-o", "OUT" }),
        "--items \"" + m_folder.path().string() + "\": that is a folder, not a file.");
    const fs::path empty = m_folder / "empty.txt";
    // Creates an empty file, which is readable but lacks the required system row.
    std::ofstream(empty).flush();
    EXPECT_EQ(refusal({ "--items", empty.string(), "-o", "OUT" }),
        "--items \"" + empty.string()
            + "\": the system row \"Cash on Hand (beginning of month)\" is missing; it must be written exactly so.");
}

} // namespace
} // namespace penmoor
