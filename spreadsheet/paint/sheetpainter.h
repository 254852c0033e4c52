#pragma once

#include "automation/contract/picture.h"
#include "spreadsheet/layout/layoutindex.h"
#include "spreadsheet/layout/picturelayout.h"
#include "spreadsheet/layout/sheetregion.h"
#include "spreadsheet/paint/qttextmetrics.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace penmoor::picture {

// The picture of a laid-out block, painted on demand: any part of it at any scale, so that a
// window shows a sheet of any size a tile at a time, with the fonts the layout was measured
// with. Needs a QGuiApplication; raises xl::Error without one.
class LayoutPicture : public xl::Picture {
public:
    explicit LayoutPicture(PictureLayout layout);
    LayoutPicture(const LayoutPicture&) = delete;
    LayoutPicture& operator=(const LayoutPicture&) = delete;

    const PictureLayout& layout() const { return m_layout; }
    const QtTextMetrics& metrics() const { return m_metrics; }

    int width() const override { return m_layout.width; }
    int height() const override { return m_layout.height; }
    // The same pixels for a part as for that part of the whole picture painted at once.
    void paint(const xl::PictureArea& area, double scale, std::uint32_t* pixels, std::ptrdiff_t stride) const override;

private:
    PictureLayout m_layout;
    QtTextMetrics m_metrics;
    LayoutIndex m_index;
};

// Lays out a block of a sheet as a picture painted on demand.
std::shared_ptr<const LayoutPicture> pictureOfRegion(const SheetRegion& region);

} // namespace penmoor::picture
