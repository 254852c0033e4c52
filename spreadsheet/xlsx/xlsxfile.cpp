#include "spreadsheet/xlsx/xlsxfile.h"

#include "automation/contract/error.h"
#include "base/filereplace.h"
#include "base/fileutils.h"
#include "base/privatefolder.h"
#include "spreadsheet/xlsx/workbookwriter.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace penmoor::xlsx {

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<std::uint8_t> bytes(in ? static_cast<std::size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) {
        throw std::runtime_error("the written file cannot be read back");
    }
    return bytes;
}

// The workbook's bytes, made where no other process can reach the file while the library,
// which opens files by name, writes it.
std::vector<std::uint8_t> bytesMadePrivately(const engine::Workbook& workbook)
{
    const PrivateFolder folder(fs::temp_directory_path(), seededUnitRandom());
    const fs::path made = folder.path() / "workbook.xlsx";
    writeXlsx(workbook, made);
    return fileBytes(made);
}

} // namespace

void saveXlsxFile(const engine::Workbook& workbook, const std::string& path)
{
    const auto failure = [&](const std::string& reason) {
        return xl::Error("The workbook cannot be saved as \"" + path + "\": " + reason + ".");
    };
    std::error_code error;
    try {
        error = replaceFileWith(pathFromUtf8(path), [&](NewFile& file) {
            // The library writes straight into the new file where the system names it by its
            // handle, else the bytes are made privately and copied in.
            if (const fs::path reopened = file.reopenablePath(); !reopened.empty()) {
                writeXlsx(workbook, reopened);
                return std::error_code();
            }
            return file.write(bytesMadePrivately(workbook));
        });
    } catch (const std::exception& reason) {
        throw failure(reason.what());
    }
    if (error) {
        throw failure(error.message());
    }
}

} // namespace penmoor::xlsx
