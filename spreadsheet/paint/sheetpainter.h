#pragma once

#include "automation/contract/picture.h"
#include "spreadsheet/layout/picturelayout.h"
#include "spreadsheet/layout/sheetregion.h"
#include "spreadsheet/paint/qttextmetrics.h"

namespace penmoor::picture {

// Paints a laid-out picture onto a white page at 96 dots per inch with the fonts the metrics
// measured. Needs a QGuiApplication (the offscreen platform serves); raises xl::Error without
// one, or when there is no memory for the picture.
xl::Picture paintLayout(const PictureLayout& layout, const QtTextMetrics& metrics);

// Lays out and paints a block of a sheet in one go.
xl::Picture paintSheetRegion(const SheetRegion& region);

} // namespace penmoor::picture
