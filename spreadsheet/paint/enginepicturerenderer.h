#pragma once

#include "spreadsheet/layout/picturerenderer.h"

namespace penmoor::picture {

// The picture that the built-in application's CopyPicture hands out: the block of the sheet
// painted as the spreadsheet application shows it. Needs a QGuiApplication; without one it
// raises xl::Error instead of painting.
class EnginePictureRenderer : public engine::PictureRenderer {
public:
    // pixelRatio: the pixels of the picture for each pixel at 96 dots per inch; a window on a
    // scaled screen shows a picture drawn at its screen's ratio sharply.
    explicit EnginePictureRenderer(double pixelRatio = 1.0)
        : m_pixelRatio(pixelRatio)
    {
    }

    xl::Picture renderPicture(
        const engine::Workbook& workbook, const engine::Sheet& sheet, const engine::Region& block) override;

private:
    double m_pixelRatio;
};

} // namespace penmoor::picture
