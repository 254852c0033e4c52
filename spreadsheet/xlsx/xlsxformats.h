#pragma once

#include "spreadsheet/workbook/workbook.h"

#include <cstdint>
#include <vector>

struct lxw_workbook;
struct lxw_format;

namespace penmoor::xlsx {

// The workbook's cell formats as libxlsxwriter formats, each made the first time a cell, row or
// column uses it, so the file holds only formats in use. Colour indexes become the RGB values
// of the workbook's palette.
class XlsxFormats {
public:
    XlsxFormats(lxw_workbook* target, const engine::Workbook& workbook);

    lxw_format* format(engine::StyleId style);
    // The format a conditional format lays over its cells: a font colour alone.
    lxw_format* conditionFont(std::uint8_t colorIndex) const;

private:
    lxw_format* make(const engine::CellStyle& style) const;

    lxw_workbook* m_target;
    const engine::Workbook& m_workbook;
    std::vector<lxw_format*> m_formats; // by style id; null until first used
};

} // namespace penmoor::xlsx
