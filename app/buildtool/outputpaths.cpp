/*
 * Checks the -o and --picture paths before a build and finds the workbook's format from the -o
 * extension. checkOutputPaths sets request.format first, then checks that each path is no folder
 * and that its folder exists, and that the two name different files. Any problem raises UsageError
 * headed by the option and its path. folderOf supplies the folder for these checks and for the
 * build.
 */
#include "app/buildtool/outputpaths.h"

#include "base/utf8path.h"
#include "spreadsheet/builtin/builtinworkbook.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace penmoor {

namespace {

namespace fs = std::filesystem;

bool endsWith(const fs::path& path, std::string_view extension)
{
    std::string name = utf8Text(path.filename());
    // A name equal to the extension, such as ".xls" alone, is refused.
    if (name.size() <= extension.size()) {
        return false;
    }
    // Lowercased byte by byte, so "Plan.XLS" matches ".xls".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}

// Raises UsageError when path is a folder or in a folder that does not exist.
void checkPlace(const fs::path& path, const std::string& shown)
{
    std::error_code status;
    if (fs::is_directory(path, status)) {
        throw UsageError(shown + "that is a folder.");
    }
    // A bare file name gives ".", the current folder.
    const fs::path folder = folderOf(path);
    if (!fs::is_directory(folder, status)) {
        throw UsageError(shown + "the folder \"" + utf8Text(folder) + "\" does not exist.");
    }
}

std::string shownOption(std::string_view option, const fs::path& path)
{
    return std::string(option) + " \"" + utf8Text(path) + "\": ";
}

// The workbook's format from its name; raises UsageError for any other name.
xl::FileFormat workbookFormat(const fs::path& path)
{
    // .xlsx is accepted only when the engine can save that format.
    const bool openXml = engine::canSaveAs(xl::FileFormat::OpenXmlWorkbook);
    if (endsWith(path, ".xls")) {
        return xl::FileFormat::Excel8;
    }
    if (openXml && endsWith(path, ".xlsx")) {
        return xl::FileFormat::OpenXmlWorkbook;
    }
    throw UsageError(shownOption("-o", path)
        + (openXml ? "the name must end in .xls (an Excel 97-2003 workbook) or .xlsx (an Excel workbook)."
                   : "the name must end in .xls (an Excel 97-2003 workbook); this build writes no .xlsx."));
}

} // namespace

fs::path folderOf(const fs::path& path)
{
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

void checkOutputPaths(BuildRequest& request)
{
    request.format = workbookFormat(request.output);
    checkPlace(request.output, shownOption("-o", request.output));
    if (!request.picture) {
        return;
    }
    const std::string shownPicture = shownOption("--picture", *request.picture);
    if (!endsWith(*request.picture, ".png")) {
        throw UsageError(shownPicture + "the name must end in .png (a PNG picture).");
    }
    checkPlace(*request.picture, shownPicture);
    std::error_code ignored;
    // Compared after resolving each path, so two spellings of one file are caught too.
    if (fs::weakly_canonical(request.output, ignored) == fs::weakly_canonical(*request.picture, ignored)) {
        throw UsageError("-o and --picture name the same file.");
    }
}

} // namespace penmoor
