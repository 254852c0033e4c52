/*
 * Saves the workbook of the last build to a path the user picks. saveResults runs its work as
 * numbered steps of a ReportingProcedure that share local state: the answer from the save dialog,
 * then the overwrite decision in copy, then the save itself. The save either converts the workbook
 * to .xlsx through the built-in spreadsheet application or reads its bytes and hands them to
 * replaceFileContents. SaveFolderMemory gives the dialog its starting folder and records the
 * folder of each successful save.
 */
#include "ui/preview/saveresults.h"

#include "automation/workbookconversion.h"
#include "base/filereplace.h"
#include "base/fileutils.h"
#include "base/utf8path.h"
#include "shell/errorreport.h"
#include "spreadsheet/builtin/builtinapplication.h"
#include "spreadsheet/builtin/builtinworkbook.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <QDir>
#include <QStandardPaths>

namespace penmoor {

namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path)
{
    const std::u8string text = path.u8string();
    // The UTF-8 bytes of the path are copied one for one into the std::string, so the quoted name
    // in messages is UTF-8.
    return "\"" + std::string(text.begin(), text.end()) + "\"";
}

std::vector<std::uint8_t> readWorkbook(const fs::path& workbook)
{
    const auto failure = [&](const std::error_code& reason) {
        return std::runtime_error(
            "The workbook of the last build cannot be read from " + quoted(workbook) + ": " + reason.message() + ".");
    };
    std::error_code error;
    const std::uintmax_t size = fs::file_size(workbook, error);
    if (error) {
        throw failure(error);
    }
    // The buffer is sized from file_size, and the read must fill it exactly, so a file that shrank
    // after the size was taken counts as a failed read.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // errno is cleared so the error reported is the one the stream left, or EIO when the read
    // failed without setting errno.
    errno = 0;
    std::ifstream in(workbook, std::ios::binary);
    if (in) {
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        throw failure({ errno != 0 ? errno : EIO, std::generic_category() });
    }
    return bytes;
}

void copyWorkbook(const fs::path& workbook, const fs::path& target)
{
    const std::vector<std::uint8_t> bytes = readWorkbook(workbook);
    if (const std::error_code error = replaceFileContents(target, bytes)) {
        throw std::runtime_error("The workbook cannot be saved as " + quoted(target) + ": " + error.message() + ".");
    }
}

bool offersXlsx()
{
    return engine::canSaveAs(xl::FileFormat::OpenXmlWorkbook);
}

} // namespace

fs::path SaveFolderMemory::folder() const
{
    // Only a folder that exists: the dialog would take a missing one for the file's name.
    const fs::path documents
        = pathFromUtf8(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
    const fs::path home = pathFromUtf8(QDir::homePath().toStdString());
    // Candidates are tried in order: last save folder, documents, home. An empty path is skipped,
    // and an error from is_directory counts as not a folder. If none qualifies, the result is an
    // empty path.
    for (const fs::path& candidate : { m_lastFolder, documents, home }) {
        std::error_code error;
        if (!candidate.empty() && fs::is_directory(candidate, error)) {
            return candidate;
        }
    }
    return {};
}

void SaveFolderMemory::remember(const fs::path& savedFile)
{
    // For a bare file name parent_path is empty, so folder() then falls through to the documents
    // folder.
    m_lastFolder = savedFile.parent_path();
}

SaveFileRequest saveDialogRequest(const SaveFolderMemory& folders)
{
    std::string filter(kSaveDialogFilter);
    if (offersXlsx()) {
        filter += kSaveDialogXlsxPair;
    }
    return { std::string(kSaveDialogTitle), filter, utf8Text(folders.folder()) };
}

void saveResults(Dialogs& dialogs, const fs::path& workbook, SaveFolderMemory& folders)
{
    ReportingProcedure procedure(dialogs, errorlocation::Form2PushButton6Click);
    SaveFileAnswer answer;
    bool copy = false;
    procedure.step(100, [&] { answer = dialogs.askSavePath(saveDialogRequest(folders)); });
    const std::string& name = answer.path;
    procedure.step(102, [&] {
        // An empty name leaves copy false, so step 104 does nothing.
        if (name.empty()) {
            return;
        }
        if (FileExists(pathFromUtf8(name))) {
            const MessageRequest question
                = MessageRequest::plain("Are you sure you wish to overwrite " + name + " ?", MessageButtons::YesNo);
            copy = dialogs.showMessage(question) == DialogAnswer::Yes;
        } else {
            copy = true;
        }
    });
    procedure.step(104, [&] {
        if (!copy) {
            return;
        }
        // Index 1 is taken as the .xlsx pair that saveDialogRequest adds second. offersXlsx is
        // checked again, so with only the .xls filter listed every save is a byte copy.
        if (offersXlsx() && answer.filterIndex == 1) {
            engine::BuiltinApplicationFactory spreadsheets;
            SaveWorkbookAs(spreadsheets, workbook, pathFromUtf8(name), xl::FileFormat::OpenXmlWorkbook);
        } else {
            copyWorkbook(workbook, pathFromUtf8(name));
        }
        // Reached only when the save above did not throw, so a failed save leaves the remembered
        // folder unchanged.
        folders.remember(pathFromUtf8(name));
    });
    procedure.step(106, [&] { dialogs.showMessage(MessageRequest::plain("Done.")); });
}

void saveResults(Dialogs& dialogs, const fs::path& workbook)
{
    // A function-local static, so a single memory is shared by every call for the life of the
    // program.
    static SaveFolderMemory folders;
    saveResults(dialogs, workbook, folders);
}

} // namespace penmoor
