#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Running the independent readers of .xls files: Debian's python3-xlrd and python3-olefile
// (always through /usr/bin/python3, the interpreter that sees Debian's modules), Gnumeric's
// ssconvert and LibreOffice headless.
namespace penmoor::xls::test {

struct CommandResult {
    int exitCode = -1;
    std::string output; // standard output
    std::string errors; // standard error
};

// Runs a program with these arguments (each passed as one word), waiting at most the given
// time, and captures what it prints.
CommandResult runCommand(const std::vector<std::string>& arguments, int timeoutSeconds = 300);

bool hasPythonModule(const std::string& module);
bool hasProgram(const std::string& program);
// True when PENMOOR_REQUIRE_READERS=1 (CI): a missing reader then fails the test.
bool readersRequired();

// The path of one of the Python helper scripts beside these tests.
std::string interopScript(const std::string& name);

// Runs one of the helper scripts with /usr/bin/python3; fails the test on a non-zero exit.
std::string runPythonScript(const std::string& script, const std::vector<std::string>& arguments);

// Converts a file with LibreOffice headless into outDir, with a private profile folder that is
// created and removed here; returns the converted file's path (empty on failure, with the
// reason in the test log).
std::filesystem::path convertWithLibreOffice(
    const std::filesystem::path& input, const std::string& format, const std::filesystem::path& outDir);

// What xlrd_dump.py prints about a file, fact by fact, by the words that name each fact:
// "cell 0 4 1" -> "text 43617368", "format 0 4 1" -> "font=...", "row 0 5" -> "480 1 0 -",
// "column 0 2" -> "...", "sheet 0" -> the name in hex, "palette 8" -> "000000",
// "name Print_Area" -> "0 0 0 54 0 15".
std::map<std::string, std::string> xlrdFacts(const std::filesystem::path& file);

// What lo_fods_dump.py prints about a file that LibreOffice converted, and so recalculated, in
// folder: "page 0" -> "margin-bottom=0.5in ...", "value 0 3 4" -> "float 41306". Empty when
// the conversion failed (the failure is in the test log).
std::map<std::string, std::string> libreOfficeFacts(
    const std::filesystem::path& file, const std::filesystem::path& folder);

// What lo_view_aids.py prints about a workbook that LibreOffice opened with its profile and
// copies in folder, given its arguments (numbers to type, cells to show, cells to edit once the
// sheet is protected): "frozen" -> "C5", "shown C43" -> "FF0000", "edit D5" -> "refused".
std::map<std::string, std::string> libreOfficeViewAids(
    const std::filesystem::path& file, const std::filesystem::path& folder, const std::vector<std::string>& arguments);

// What openpyxl_dump.py prints about an .xlsx file: "package" -> "ok", "created" -> the time,
// "cell 0 B2" -> "s 'Cash flow'", "format 0 B2" -> "font=Arial/19/bold/...", "row 0 2" -> "27.75",
// "column 0 B" -> "32.7109", "merged 0 H2:L2" -> "", "page 0" -> "orientation=landscape ...",
// "name Print_Area" -> "0 ['$A$1:$P$53']", "freeze 0" -> "C5",
// "condition 0 C13:P13" -> "cellIs lessThan 0 FF0000".
std::map<std::string, std::string> openpyxlFacts(const std::filesystem::path& file);

// Lines of text split at '\n', without empty lines.
std::vector<std::string> lines(const std::string& text);

} // namespace penmoor::xls::test

// Skips the test loudly when a reader is missing, or fails it when readers are required.
#define PENMOOR_NEED_READER(available, what)                                                                           \
    do {                                                                                                               \
        if (!(available)) {                                                                                            \
            if (::penmoor::xls::test::readersRequired())                                                               \
                FAIL() << "the independent reader " << (what) << " is missing (PENMOOR_REQUIRE_READERS=1)";            \
            GTEST_SKIP() << "SKIPPED: the independent reader " << (what) << " is not installed";                       \
        }                                                                                                              \
    } while (false)
