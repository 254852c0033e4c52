#pragma once

#include "automation/contract/picture.h"
#include "spreadsheet/layout/picturelayout.h"
#include "spreadsheet/paint/qttextmetrics.h"
#include "spreadsheet/layout/sheetregion.h"

#include <cstdint>
#include <vector>

#include <QImage>

namespace penmoor::picture {

// Paints a laid-out picture onto a white page at 96 dots per inch with the fonts the metrics
// measured. Needs a QGuiApplication (the offscreen platform serves); raises xl::Error without
// one, or when there is no memory for the picture.
xl::Picture paintLayout(const PictureLayout& layout, const QtTextMetrics& metrics);

// Lays out and paints a block of a sheet in one go.
xl::Picture paintSheetRegion(const SheetRegion& region);

// The picture as a 96-dpi QImage that takes its pixels over instead of copying them (pass an
// rvalue to keep one copy); a null picture gives a null image. Raises xl::Error when the pixels
// do not fill the picture's size.
QImage toImage(xl::Picture picture);

// The picture as the bytes of a PNG file at 96 dots per inch. Raises xl::Error for an empty
// picture.
std::vector<std::uint8_t> encodePng(const xl::Picture& picture);

} // namespace penmoor::picture
