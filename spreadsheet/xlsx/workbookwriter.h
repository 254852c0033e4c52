#pragma once

#include "spreadsheet/workbook/workbook.h"

#include <filesystem>

namespace penmoor::xlsx {

// Writes the workbook as an Office Open XML workbook (.xlsx) into a new file at path, with
// libxlsxwriter in its constant-memory mode: each row goes to the file as it is written, so a
// large sheet is not held twice. Formula results must be current. Equal workbooks give equal
// bytes. Raises std::runtime_error with the reason when the library refuses.
void writeXlsx(const engine::Workbook& workbook, const std::filesystem::path& path);

} // namespace penmoor::xlsx
