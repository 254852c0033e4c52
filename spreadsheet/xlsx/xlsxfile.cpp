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

} // namespace

void saveXlsxFile(const engine::Workbook& workbook, const std::string& path)
{
    const auto failure = [&](const std::string& reason) {
        return xl::Error("The workbook cannot be saved as \"" + path + "\": " + reason + ".");
    };
    std::vector<std::uint8_t> bytes;
    try {
        const PrivateFolder folder(fs::temp_directory_path(), seededUnitRandom());
        const fs::path made = folder.path() / "workbook.xlsx";
        writeXlsx(workbook, made);
        bytes = fileBytes(made);
    } catch (const std::exception& error) {
        throw failure(error.what());
    }
    if (const std::error_code error = replaceFileContents(pathFromUtf8(path), bytes)) {
        throw failure(error.message());
    }
}

} // namespace penmoor::xlsx
