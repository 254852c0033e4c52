/*
 * Builds a SheetRegion from an engine workbook, sheet and block. It copies the palette, the column
 * widths and the row heights, turns the sheet's style runs into a table of formats where each
 * style appears once, and turns each row into block-relative runs. It then adds the block's cell
 * contents and the merged areas that touch the block. All coordinates become relative to the
 * block's top-left cell.
 */
#include "spreadsheet/layout/workbookregion.h"

#include <algorithm>
#include <unordered_map>

namespace penmoor::picture {

namespace {

BorderWeight weightOf(engine::LineStyle line)
{
    switch (line) {
    case engine::LineStyle::None:
        return BorderWeight::None;
    case engine::LineStyle::Hair:
        return BorderWeight::Hairline;
    case engine::LineStyle::Thin:
        return BorderWeight::Thin;
    case engine::LineStyle::Medium:
        return BorderWeight::Medium;
    case engine::LineStyle::Thick:
        return BorderWeight::Thick;
    }
    // Reached only for a line style outside the listed cases, which is then drawn thin.
    return BorderWeight::Thin;
}

Edge edgeOf(const engine::CellStyle& style, engine::EdgeSide side)
{
    const engine::Edge& edge = style.edge(side);
    return { weightOf(edge.line), edge.colorIndex };
}

HorizontalAlignment horizontalOf(engine::HorizontalAlignment alignment)
{
    switch (alignment) {
    case engine::HorizontalAlignment::Left:
        return HorizontalAlignment::Left;
    case engine::HorizontalAlignment::Center:
        return HorizontalAlignment::Center;
    case engine::HorizontalAlignment::Right:
        return HorizontalAlignment::Right;
    case engine::HorizontalAlignment::General:
        break;
    }
    return HorizontalAlignment::General;
}

VerticalAlignment verticalOf(engine::VerticalAlignment alignment)
{
    switch (alignment) {
    case engine::VerticalAlignment::Top:
        return VerticalAlignment::Top;
    case engine::VerticalAlignment::Center:
        return VerticalAlignment::Center;
    case engine::VerticalAlignment::Bottom:
        break;
    }
    return VerticalAlignment::Bottom;
}

CellFormat formatOf(const engine::CellStyle& style)
{
    CellFormat format;
    format.font.name = style.font.name;
    format.font.sizePoints = style.font.sizePoints;
    format.font.bold = style.font.bold;
    format.font.italic = style.font.italic;
    format.fontColorIndex = style.font.colorIndex;
    format.numberFormat = style.numberFormat;
    format.fillColorIndex = style.fillColorIndex;
    format.left = edgeOf(style, engine::EdgeSide::Left);
    format.right = edgeOf(style, engine::EdgeSide::Right);
    format.top = edgeOf(style, engine::EdgeSide::Top);
    format.bottom = edgeOf(style, engine::EdgeSide::Bottom);
    format.horizontal = horizontalOf(style.horizontal);
    format.vertical = verticalOf(style.vertical);
    format.wrap = style.wrapText;
    return format;
}

xl::Value valueOf(const engine::CellContent& content)
{
    // A formula gives its cached value, so the picture shows the last calculated result; any other
    // content is converted directly into a value.
    return std::visit(
        [](const auto& held) -> xl::Value {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, engine::Formula>) {
                return held.cachedValue;
            } else {
                return held;
            }
        },
        content);
}

} // namespace

SheetRegion sheetRegion(const engine::Workbook& workbook, const engine::Sheet& sheet, const engine::Region& block)
{
    SheetRegion region;
    // The copy is bounded by the workbook's palette, so it has to have no more than the 56 entries
    // of region.palette.
    std::copy(workbook.palette().begin(), workbook.palette().end(), region.palette.begin());

    for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
        region.columnWidths.push_back(sheet.effectiveColumnWidth(column));
    }
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        region.rowHeights.push_back(sheet.effectiveRowHeight(row));
    }
    // A block with no rows or columns returns the region's built-in one-entry format table, not
    // the workbook's default style.
    if (region.columnWidths.empty() || region.rowHeights.empty()) {
        return region;
    }

    // Maps engine style ids to indices in region.formats, so each style is converted with formatOf
    // only once however many runs use it.
    std::unordered_map<engine::StyleId, std::uint32_t> formatIndex;
    region.formats.clear();
    // Entry 0, the look of cells without a run, is the workbook's default format.
    formatIndex.emplace(engine::kDefaultStyleId, 0);
    region.formats.push_back(formatOf(workbook.styles().style(engine::kDefaultStyleId)));
    // Every row of the block gets its own run vector, even when it ends up empty.
    region.formatRuns.resize(static_cast<std::size_t>(region.rowCount()));
    engine::StyleRuns styles;
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        // styles is one output buffer reused for every row and filled with the row's runs between
        // the block's first and last columns.
        sheet.effectiveStyleRuns(row, block.firstColumn, block.lastColumn, styles);
        std::vector<FormatRun>& runs = region.formatRuns[static_cast<std::size_t>(row - block.firstRow)];
        for (const engine::StyleRun& run : styles) {
            auto found = formatIndex.find(run.style);
            if (found == formatIndex.end()) {
                found = formatIndex.emplace(run.style, static_cast<std::uint32_t>(region.formats.size())).first;
                region.formats.push_back(formatOf(workbook.styles().style(run.style)));
            }
            // Runs of one format join; cells of the default format before the first run need none.
            if (found->second != (runs.empty() ? 0 : runs.back().formatId)) {
                // Run columns become relative to the block: with the block starting at column 3,
                // an engine run starting at column 5 becomes a run at 2.
                runs.push_back({ run.firstColumn - block.firstColumn, found->second });
            }
        }
    }

    sheet.forEachContent(block, [&](engine::CellPosition position, const engine::CellContent& content) {
        CellValue cell;
        cell.row = position.row - block.firstRow;
        cell.column = position.column - block.firstColumn;
        cell.value = valueOf(content);
        // Only numeric values are checked against conditional formats. A conditional colour that
        // is automatic is not stored, so the cell keeps its format's own font colour.
        if (const double* number = std::get_if<double>(&cell.value)) {
            const auto color = sheet.conditionalFontColor(position, *number);
            if (color && *color != engine::kAutomaticColor) {
                cell.conditionColorIndex = *color;
            }
        }
        region.values.push_back(std::move(cell));
    });

    for (const engine::Region& area : sheet.mergedAreas()) {
        // Only areas lying wholly outside the block are skipped. An area that reaches past the
        // block keeps its full extent, so its relative coordinates can be negative or past the
        // counts: with the block starting at row 10, an area starting at row 8 gets firstRow -2.
        if (area.lastRow < block.firstRow || area.firstRow > block.lastRow || area.lastColumn < block.firstColumn
            || area.firstColumn > block.lastColumn) {
            continue;
        }
        region.merges.push_back({ area.firstRow - block.firstRow, area.firstColumn - block.firstColumn,
            area.lastRow - block.firstRow, area.lastColumn - block.firstColumn });
    }
    return region;
}

} // namespace penmoor::picture
