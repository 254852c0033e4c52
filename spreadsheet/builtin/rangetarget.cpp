/*
 * Applies style changes to a block of a sheet through the workbook's style table, and reads the
 * style and visible border back. The sheet is resolved through its handle on each call.
 */
#include "spreadsheet/builtin/rangetarget.h"

namespace penmoor::engine {

RangeTarget::RangeTarget(SheetHandle sheet, const Region& region)
    : m_sheet(std::move(sheet))
    , m_region(region)
{
}

void RangeTarget::format(const std::function<void(CellStyle&)>& change) const
{
    applyFormat(m_sheet.workbook().styles(), m_sheet.sheet(), m_region, change);
}

void RangeTarget::formatBorder(
    BorderIndex border, bool touchingNeighbours, const std::function<void(Edge&)>& change) const
{
    Sheet& sheet = m_sheet.sheet();
    StyleTable& styles = m_sheet.workbook().styles();
    // borderTargets splits the request into blocks, each with the side to change. The same change
    // is applied to the edge on that side of every cell in each block.
    for (const EdgeTarget& target : borderTargets(m_region, border, touchingNeighbours)) {
        applyFormat(styles, sheet, target.cells, [&](CellStyle& style) { change(style.edge(target.side)); });
    }
}

const CellStyle& RangeTarget::topLeftStyle() const
{
    const Sheet& sheet = m_sheet.sheet();
    // The top-left cell's effective style stands for the whole block.
    return m_sheet.workbook().styles().style(sheet.effectiveStyle(m_region.topLeft()));
}

Edge RangeTarget::visibleBorder(BorderIndex border) const
{
    // The call is qualified so that it reaches the free function rather than this member of the
    // same name.
    return penmoor::engine::visibleBorder(m_sheet.workbook().styles(), m_sheet.sheet(), m_region, border);
}

} // namespace penmoor::engine
