#pragma once

#include "spreadsheet/workbook/workbook.h"

#include <string>

namespace penmoor::xlsx {

// Saves the workbook as an .xlsx file at exactly this path (UTF-8). The file is made in a
// private temporary folder, then written next to the path under a temporary name and moved into
// place only once complete, so a failure never leaves a half-written workbook and an existing
// file survives it. Formula results must be current. Raises xl::Error with the system's or the
// library's reason.
void saveXlsxFile(const engine::Workbook& workbook, const std::string& path);

} // namespace penmoor::xlsx
