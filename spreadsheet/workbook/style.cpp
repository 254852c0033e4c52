/*
 * Hashes cell formats and interns them in StyleTable, so each distinct CellStyle is stored once
 * under one id. The constructor interns the default record first, which gives it id 0.
 */
#include "spreadsheet/workbook/style.h"

#include <functional>

namespace penmoor::engine {

namespace {

void combine(std::size_t& seed, std::size_t value)
{
    // Mixes each value into the seed with shifts and a constant, so the order of the fields
    // changes the result.
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

} // namespace

std::size_t CellStyleHash::operator()(const CellStyle& style) const
{
    std::size_t seed = std::hash<std::string>()(style.font.name);
    combine(seed, std::hash<double>()(style.font.sizePoints));
    // The four flags are packed into bits 0 to 3; bold with locked gives 1 | 8 = 9.
    combine(seed,
        (style.font.bold ? 1u : 0u) | (style.font.italic ? 2u : 0u) | (style.wrapText ? 4u : 0u)
            | (style.locked ? 8u : 0u));
    combine(seed, style.font.colorIndex);
    combine(seed, std::hash<std::string>()(style.numberFormat));
    combine(seed, style.fillColorIndex);
    for (const Edge& edge : style.edges) {
        // The line style is shifted above the 8-bit colour index, so the two never overlap.
        combine(seed, static_cast<std::size_t>(edge.line) << 8 | edge.colorIndex);
    }
    combine(seed, static_cast<std::size_t>(style.horizontal) << 4 | static_cast<std::size_t>(style.vertical));
    return seed;
}

StyleTable::StyleTable()
{
    intern(CellStyle {});
}

StyleId StyleTable::intern(const CellStyle& style)
{
    // The proposed id is the current count, which is exactly the index that push_back fills when
    // the record is new.
    const auto [it, inserted] = m_ids.try_emplace(style, static_cast<StyleId>(m_styles.size()));
    if (inserted) {
        m_styles.push_back(&it->first);
    }
    return it->second;
}

} // namespace penmoor::engine
