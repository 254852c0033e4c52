#pragma once

#include "spreadsheet/workbook/sheet.h"
#include "spreadsheet/xlsx/xlsxformats.h"

struct lxw_worksheet;

namespace penmoor::xlsx {

// Writes one sheet into a worksheet of a workbook in libxlsxwriter's constant-memory mode:
// sizes and column formats, page setup, print area, merged areas and selection first, then
// the rows in order with their cells. Formula results must be current. Raises
// std::runtime_error naming the cell the library refuses.
void writeSheet(lxw_worksheet* target, const engine::Sheet& sheet, XlsxFormats& formats);

} // namespace penmoor::xlsx
