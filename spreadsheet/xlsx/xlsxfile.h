#pragma once

#include "spreadsheet/workbook/workbook.h"

#include <string>

namespace penmoor::xlsx {

// Saves the workbook as an .xlsx file at exactly this path (UTF-8). The file is written next to
// the path under a temporary name (straight through its handle where the system allows, else
// made in a private temporary folder and copied) and moved into place only once complete and on
// the disk, so a failure never leaves a half-written workbook and an existing file survives it.
// Formula results must be current. Raises xl::Error with the system's or the library's reason.
void saveXlsxFile(const engine::Workbook& workbook, const std::string& path);

} // namespace penmoor::xlsx
