/*
 * Lays out the given block of the sheet as a sheet region and returns the picture that paints it.
 */
#include "spreadsheet/paint/enginepicturerenderer.h"

#include "spreadsheet/layout/workbookregion.h"
#include "spreadsheet/paint/sheetpainter.h"

namespace penmoor::picture {

std::shared_ptr<const xl::Picture> EnginePictureRenderer::renderPicture(
    const engine::Workbook& workbook, const engine::Sheet& sheet, const engine::Region& block)
{
    return pictureOfRegion(sheetRegion(workbook, sheet, block));
}

} // namespace penmoor::picture
