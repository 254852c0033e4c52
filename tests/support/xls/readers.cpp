/*
 * Runs the outside readers and helper scripts through the shell and turns what they print into
 * lookup maps for tests. runCommand is the one path to a program: it quotes each argument, caps
 * the run with timeout, and captures standard output and error in files of a temporary folder. The
 * Python helpers run through the fixed interpreter path and their output goes through keyedFacts;
 * LibreOffice facts first need convertWithLibreOffice to write a converted copy into the caller's
 * folder.
 */
#include "tests/support/xls/readers.h"

#include "tests/support/temporaryfolder.h"

#include <cstdlib>
#include <sstream>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#ifndef PENMOOR_XLS_INTEROP_DIR
#error "PENMOOR_XLS_INTEROP_DIR must name the folder of the helper scripts"
#endif

namespace penmoor::xls::test {

namespace {

using penmoor::testing::TemporaryFolder;

const char* const kPython = "/usr/bin/python3";

// Wraps a word in single quotes for the shell, turning each embedded quote into '\'' so it's
// becomes 'it'\''s'.
std::string quote(const std::string& word)
{
    std::string quoted = "'";
    for (char c : word) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// The facts of a helper script's output by the words that name them: the kind and as many
// following words as keyWords gives for it (one by default); the rest of the line is the fact.
std::map<std::string, std::string> keyedFacts(const std::string& output, const std::map<std::string, int>& keyWords)
{
    std::map<std::string, std::string> facts;
    for (const std::string& line : lines(output)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        const auto counted = keyWords.find(key);
        // With cell counted as 3, "cell 0 4 1 text 43617368" gives key "cell 0 4 1" and fact "text
        // 43617368"; a kind counted as 0 takes its first word alone as the key.
        for (int count = counted == keyWords.end() ? 1 : counted->second; count > 0; --count) {
            std::string word;
            words >> word;
            key += " " + word;
        }
        std::string rest;
        std::getline(words >> std::ws, rest);
        facts[key] = rest;
    }
    return facts;
}

} // namespace

CommandResult runCommand(const std::vector<std::string>& arguments, int timeoutSeconds)
{
    TemporaryFolder folder;
    std::string line = "timeout " + std::to_string(timeoutSeconds);
    for (const std::string& word : arguments)
        line += " " + quote(word);
    // Standard input comes from /dev/null, so a program that reads input sees end of file instead
    // of waiting.
    line += " >" + quote(folder.file("out").string()) + " 2>" + quote(folder.file("err").string()) + " </dev/null";
    const int status = std::system(line.c_str());
    CommandResult result;
#ifdef _WIN32
    result.exitCode = status;
#else
    // A program ended by a signal has no exit status and counts as -1; a run cut off by timeout
    // reports timeout's own non-zero status.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    // Both files are read before folder is destroyed at the return, which removes them.
    result.output = penmoor::testing::readText(folder.file("out"));
    result.errors = penmoor::testing::readText(folder.file("err"));
    return result;
}

bool hasPythonModule(const std::string& module)
{
    // The interpreter's existence is checked first; the module counts as present only when
    // importing it exits with 0.
    return std::filesystem::exists(kPython) && runCommand({ kPython, "-c", "import " + module }).exitCode == 0;
}

bool hasProgram(const std::string& program)
{
    return runCommand({ "sh", "-c", "command -v " + quote(program) }).exitCode == 0;
}

bool readersRequired()
{
    const char* value = std::getenv("PENMOOR_REQUIRE_READERS");
    // Only the exact value 1 turns the requirement on; unset or any other value leaves it off.
    return value != nullptr && std::string(value) == "1";
}

std::string interopScript(const std::string& name)
{
    return std::string(PENMOOR_XLS_INTEROP_DIR) + "/" + name;
}

std::string runPythonScript(const std::string& script, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words { kPython, interopScript(script) };
    words.insert(words.end(), arguments.begin(), arguments.end());
    const CommandResult result = runCommand(words);
    // EXPECT_EQ records the failure without stopping the test, so the output is returned either
    // way.
    EXPECT_EQ(result.exitCode, 0) << script << " failed:\n" << result.errors;
    return result.output;
}

std::filesystem::path convertWithLibreOffice(
    const std::filesystem::path& input, const std::string& format, const std::filesystem::path& outDir)
{
    // A private profile folder, removed on return, keeps the conversion apart from any user
    // profile.
    TemporaryFolder profile;
    const CommandResult result = runCommand({ "soffice", "-env:UserInstallation=file://" + profile.path().string(),
        "--headless", "--norestore", "--convert-to", format, "--outdir", outDir.string(), input.string() });
    // The extension is the format up to any colon, so "xls:filter" gives xls and "fods" stays
    // fods.
    const std::string extension = format.substr(0, format.find(':'));
    auto converted = outDir / input.filename().replace_extension(extension);
    if (result.exitCode != 0 || !std::filesystem::exists(converted)) {
        ADD_FAILURE() << "LibreOffice did not convert " << input << " to " << format << ":\n"
                      << result.output << result.errors;
        return {};
    }
    return converted;
}

std::map<std::string, std::string> xlrdFacts(const std::filesystem::path& file)
{
    // Cell and format keys take three following words, row and column keys two, and any other kind
    // one, such as sheet 0.
    return keyedFacts(runPythonScript("xlrd_dump.py", { file.string() }),
        { { "cell", 3 }, { "format", 3 }, { "row", 2 }, { "column", 2 } });
}

std::map<std::string, std::string> libreOfficeFacts(
    const std::filesystem::path& file, const std::filesystem::path& folder)
{
    const std::filesystem::path converted = convertWithLibreOffice(file, "fods", folder);
    if (converted.empty())
        return {};
    return keyedFacts(runPythonScript("lo_fods_dump.py", { converted.string() }), { { "value", 3 } });
}

std::map<std::string, std::string> libreOfficeViewAids(
    const std::filesystem::path& file, const std::filesystem::path& folder, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words { file.string(), folder.string() };
    words.insert(words.end(), arguments.begin(), arguments.end());
    return keyedFacts(runPythonScript("lo_view_aids.py", words), { { "frozen", 0 } });
}

std::map<std::string, std::string> openpyxlFacts(const std::filesystem::path& file)
{
    return keyedFacts(runPythonScript("openpyxl_dump.py", { file.string() }),
        { { "package", 0 }, { "created", 0 }, { "normal", 0 }, { "cell", 2 }, { "format", 2 }, { "row", 2 },
            { "column", 2 }, { "merged", 2 }, { "condition", 2 } });
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Empty lines are dropped, so a blank line never becomes a fact with an empty key.
        if (!line.empty())
            result.push_back(line);
    }
    return result;
}

} // namespace penmoor::xls::test
