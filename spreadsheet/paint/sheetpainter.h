#pragma once

#include "automation/contract/picture.h"
#include "spreadsheet/layout/layoutindex.h"
#include "spreadsheet/layout/picturelayout.h"
#include "spreadsheet/layout/sheetregion.h"
#include "spreadsheet/paint/qttextmetrics.h"

#include <QImage>
#include <QRect>

namespace penmoor::picture {

// Paints a laid-out picture onto a white page at 96 dots per inch times pixelRatio (1 to 4),
// with the fonts the metrics measured; the picture stays within the size bound of a picture.
// Needs a QGuiApplication (the offscreen platform serves); raises xl::Error without one, or
// when there is no memory for the picture.
xl::Picture paintLayout(const PictureLayout& layout, const QtTextMetrics& metrics, double pixelRatio = 1.0);

// Paints any part of a laid-out picture at any scale, so that a window shows a sheet of any size
// a tile at a time. It keeps the layout and the fonts it was measured with. Needs a
// QGuiApplication; raises xl::Error without one.
class TilePainter {
public:
    explicit TilePainter(PictureLayout layout);
    TilePainter(const TilePainter&) = delete;
    TilePainter& operator=(const TilePainter&) = delete;

    const PictureLayout& layout() const { return m_layout; }
    const QtTextMetrics& metrics() const { return m_metrics; }

    // The pixels `tile` of the picture drawn at `scale` (its pixels for each pixel at 96 dots
    // per inch): the same pixels as that part of the whole picture.
    QImage paintTile(const QRect& tile, double scale) const;

private:
    PictureLayout m_layout;
    QtTextMetrics m_metrics;
    LayoutIndex m_index;
};

// Lays out and paints a block of a sheet in one go.
xl::Picture paintSheetRegion(const SheetRegion& region, double pixelRatio = 1.0);

} // namespace penmoor::picture
