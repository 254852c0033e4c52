#pragma once

#include "model/templateitem.h"
#include "report/sheetwriter.h"

#include <vector>

namespace penmoor {

// Gives every item its sheet row: the items follow each other from row 5 on, with one spacer
// row above each section heading. Returns the number of rows they take, spacers included, so
// the last item row is that number + 4.
int numberItemRows(std::vector<TemplateItem>& items);

// The first column that receives the item's total formula: C for a sum or difference, D for
// the opening cash carried over from the previous period; 0 for a row without formulas.
int firstFormulaColumn(const TemplateItem& item);

// Every item's row as numbered: its height and label, the spacer row above a section heading,
// the shading of headings and totals, and the formulas of total rows in every column from C
// (from D for the opening cash carried over from the previous period) to the total column.
void writeItemRows(SheetWriter& sheet, const std::vector<TemplateItem>& items, int lastColumn);

} // namespace penmoor
