#pragma once

#include "spreadsheet/layout/picturerenderer.h"

namespace penmoor::picture {

// The picture that the built-in application's CopyPicture hands out: the block of the sheet
// laid out as the spreadsheet application shows it, painted on demand. Needs a
// QGuiApplication; without one it raises xl::Error.
class EnginePictureRenderer : public engine::PictureRenderer {
public:
    std::shared_ptr<const xl::Picture> renderPicture(
        const engine::Workbook& workbook, const engine::Sheet& sheet, const engine::Region& block) override;
};

} // namespace penmoor::picture
