#include "spreadsheet/paint/enginepicturerenderer.h"

#include "spreadsheet/layout/workbookregion.h"
#include "spreadsheet/paint/sheetpainter.h"

namespace penmoor::picture {

xl::Picture EnginePictureRenderer::renderPicture(
    const engine::Workbook& workbook, const engine::Sheet& sheet, const engine::Region& block)
{
    return paintSheetRegion(sheetRegion(workbook, sheet, block), m_pixelRatio);
}

} // namespace penmoor::picture
