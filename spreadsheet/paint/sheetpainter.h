#pragma once

#include "automation/contract/picture.h"
#include "spreadsheet/layout/picturelayout.h"
#include "spreadsheet/layout/sheetregion.h"
#include "spreadsheet/paint/qttextmetrics.h"

namespace penmoor::picture {

// Paints a laid-out picture onto a white page at 96 dots per inch times pixelRatio (1 to 4),
// with the fonts the metrics measured; the picture stays within the size bound of a picture.
// Needs a QGuiApplication (the offscreen platform serves); raises xl::Error without one, or
// when there is no memory for the picture.
xl::Picture paintLayout(const PictureLayout& layout, const QtTextMetrics& metrics, double pixelRatio = 1.0);

// Lays out and paints a block of a sheet in one go.
xl::Picture paintSheetRegion(const SheetRegion& region, double pixelRatio = 1.0);

} // namespace penmoor::picture
