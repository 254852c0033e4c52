#pragma once

#include "model/templateitem.h"
#include "report/sheetwriter.h"

#include <vector>

namespace penmoor {

// What makes the finished sheet easy to fill in and read, added once the sheet is written: the
// title block, the column headings and the labels stay in view while the figures scroll; a
// negative total shows in red; and the cells meant for typing are unlocked, so that protecting
// the sheet guards the formulas alone (the sheet itself is left unprotected). Ends with C5
// selected, where the sheet's own steps leave it.
void addWorkingAids(SheetWriter& sheet, const std::vector<TemplateItem>& items, int lastColumn);

} // namespace penmoor
