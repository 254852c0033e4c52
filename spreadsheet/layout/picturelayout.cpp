/*
 * Computes where everything in a picture of a sheet block goes: cell fills, grid lines, cell text
 * and borders, in pixels, with colours resolved from the palette. LayoutBuilder turns column and
 * row sizes into a GridGeometry and indexes merged areas and cell values sparsely. It lays out
 * text before anything else, because text spilling into empty neighbours records the vertical
 * edges whose grid lines it hides. A single pass down the rows follows, reading each row's format
 * runs into a two-row cache that the fills and lines use. Line pieces are joined per edge into
 * long segments and listed edge by edge.
 */
#include "spreadsheet/layout/picturelayout.h"

#include "spreadsheet/layout/celltext.h"
#include "spreadsheet/numberformat/numberformat.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace penmoor::picture {

namespace {

// Text keeps 2 pixels from the grid line on the left and 2 from the one on the right: with the
// line itself these are the 5 pixels of padding that every column adds to its characters.
constexpr int kTextInsetLeft = 3;
constexpr int kTextInsetRight = 2;

class LayoutBuilder {
public:
    // Members are initialised in declaration order, so m_grid exists before the body reads the
    // picture size from it. Merges and values are indexed once here for every later lookup.
    LayoutBuilder(const SheetRegion& region, const TextMetrics& metrics)
        : m_region(region)
        , m_metrics(metrics)
        , m_grid(pixelSizes(region.columnWidths, columnWidthToPixels), pixelSizes(region.rowHeights, rowHeightToPixels))
        , m_rows(region.rowCount())
        , m_columns(region.columnCount())
    {
        // The picture is one pixel wider and taller than the summed sizes, and clampX and clampY
        // allow coordinates up to these bounds.
        m_layout.width = m_grid.pictureWidth();
        m_layout.height = m_grid.pictureHeight();
        indexMerges();
        indexValues();
    }

    PictureLayout build()
    {
        // Text first: where it spills, grid lines give way.
        for (const CellValue* cell : m_values) {
            // Text is laid out while no row's formats are cached, so formatAt falls back to the
            // region's lookup here.
            layOutText(*cell);
        }
        // Then one pass down the rows, each row's formats read once, for fills and lines.
        m_verticalGridlines.resize(static_cast<std::size_t>(m_columns) + 1);
        m_verticalBorders.resize(static_cast<std::size_t>(m_columns) + 1);
        for (int row = 0; row < m_rows; ++row) {
            // A row's formats must be read before its fills and lines. The horizontal edge on top
            // of the row also needs the row above, which the swap keeps.
            readFormatsOf(row);
            layOutFills(row);
            layOutVerticalLines(row);
            layOutHorizontalLines(row);
        }
        // This is the block's bottom edge. Its only neighbour is the last row, which is still held
        // as the current row.
        layOutHorizontalLines(m_rows);
        // Lines in the order of their edges: the vertical ones from left to right, then the
        // horizontal ones from top to bottom.
        for (std::vector<LineSegment>& edge : m_verticalGridlines) {
            m_layout.gridlines.insert(m_layout.gridlines.end(), edge.begin(), edge.end());
        }
        m_layout.gridlines.insert(m_layout.gridlines.end(), m_horizontalGridlines.begin(), m_horizontalGridlines.end());
        for (std::vector<LineSegment>& edge : m_verticalBorders) {
            m_layout.borders.insert(m_layout.borders.end(), edge.begin(), edge.end());
        }
        m_layout.borders.insert(m_layout.borders.end(), m_horizontalBorders.begin(), m_horizontalBorders.end());
        // The layout is moved out, which leaves the builder used up; layOutPicture makes a new
        // builder for each call.
        return std::move(m_layout);
    }

private:
    template <typename Convert> static std::vector<int> pixelSizes(const std::vector<double>& sizes, Convert convert)
    {
        std::vector<int> pixels;
        pixels.reserve(sizes.size());
        for (double size : sizes) {
            pixels.push_back(convert(size));
        }
        return pixels;
    }

    std::size_t cellIndex(int row, int column) const
    {
        // Row-major key for the sparse maps, computed in size_t.
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(column);
    }

    // Coordinates are kept between 0 and the picture's width or height, one past its last pixel.
    int clampX(long long x) const { return static_cast<int>(std::clamp<long long>(x, 0, m_layout.width)); }
    int clampY(long long y) const { return static_cast<int>(std::clamp<long long>(y, 0, m_layout.height)); }
    // A column or row of zero pixels, whatever its size gave that, has no area to draw in.
    bool hasWidth(int column) const { return m_grid.lineX(column + 1) > m_grid.lineX(column); }
    bool hasHeight(int row) const { return m_grid.lineY(row + 1) > m_grid.lineY(row); }

    void indexMerges()
    {
        // With no merges m_rowHasMerge stays empty, which is why mergeAt tests m_mergeAt.empty()
        // first.
        if (m_region.merges.empty()) {
            return;
        }
        m_rowHasMerge.assign(static_cast<std::size_t>(m_rows), false);
        for (std::size_t k = 0; k < m_region.merges.size(); ++k) {
            const CellBlock& block = m_region.merges[k];
            // Merges are clipped to the block. emplace keeps an existing entry, so a cell claimed
            // by two merges keeps the earlier merge's index.
            for (int row = std::max(block.firstRow, 0); row <= std::min(block.lastRow, m_rows - 1); ++row) {
                m_rowHasMerge[static_cast<std::size_t>(row)] = true;
                for (int column = std::max(block.firstColumn, 0); column <= std::min(block.lastColumn, m_columns - 1);
                     ++column) {
                    m_mergeAt.emplace(cellIndex(row, column), static_cast<int>(k));
                }
            }
        }
    }

    void indexValues()
    {
        for (const CellValue& cell : m_region.values) {
            // Only cells inside the block that hold a value are kept; an empty variant counts as
            // no value.
            if (cell.row >= 0 && cell.row < m_rows && cell.column >= 0 && cell.column < m_columns
                && !std::holds_alternative<std::monostate>(cell.value)) {
                m_values.push_back(&cell);
            }
        }
        // The sort orders cells by row, then by column, as hasValue's binary search needs. Being
        // stable, it keeps cells with the same position in input order.
        std::stable_sort(m_values.begin(), m_values.end(), [](const CellValue* a, const CellValue* b) {
            return a->row != b->row ? a->row < b->row : a->column < b->column;
        });
        // Counting each row's cells at row + 1 and summing gives each row's range. Example: counts
        // 0,2,0,1 for three rows become starts 0,2,2,3, so row 0 is [0,2), row 1 is empty and row
        // 2 is [2,3).
        m_rowStart.assign(static_cast<std::size_t>(m_rows) + 1, 0);
        for (const CellValue* cell : m_values) {
            ++m_rowStart[static_cast<std::size_t>(cell->row) + 1];
        }
        for (std::size_t row = 1; row < m_rowStart.size(); ++row) {
            m_rowStart[row] += m_rowStart[row - 1];
        }
    }

    bool hasValue(int row, int column) const
    {
        const auto first = m_values.begin() + static_cast<long>(m_rowStart[static_cast<std::size_t>(row)]);
        const auto last = m_values.begin() + static_cast<long>(m_rowStart[static_cast<std::size_t>(row) + 1]);
        // Binary search within the row's slice of m_values, which is sorted by column.
        const auto found = std::lower_bound(
            first, last, column, [](const CellValue* cell, int wanted) { return cell->column < wanted; });
        return found != last && (*found)->column == column;
    }

    int mergeAt(int row, int column) const
    {
        // A row flagged false skips the hash lookup.
        if (m_mergeAt.empty() || !m_rowHasMerge[static_cast<std::size_t>(row)]) {
            return -1;
        }
        const auto found = m_mergeAt.find(cellIndex(row, column));
        return found == m_mergeAt.end() ? -1 : found->second;
    }

    std::size_t edgeIndex(int row, int edge) const
    {
        // Each row has one slot per vertical edge, m_columns + 1 in all.
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns + 1) + static_cast<std::size_t>(edge);
    }

    // The cell, or the merged area it belongs to, within the block.
    CellBlock spanOf(int row, int column) const
    {
        const int merge = mergeAt(row, column);
        if (merge < 0) {
            return { row, column, row, column };
        }
        const CellBlock& block = m_region.merges[static_cast<std::size_t>(merge)];
        // Clipped to the block, so a span never reaches past it.
        return { std::max(block.firstRow, 0), std::max(block.firstColumn, 0), std::min(block.lastRow, m_rows - 1),
            std::min(block.lastColumn, m_columns - 1) };
    }

    // The formats of a row and of the one above it, cell by cell, as the pass down the rows
    // reads them; other rows are looked up in their runs.
    void readFormatsOf(int row)
    {
        // Swapping rather than copying hands the current row's formats over to the previous-row
        // slot.
        std::swap(m_previousRow, m_currentRow);
        m_previousFormats.swap(m_currentFormats);
        m_currentRow = row;
        // Columns before the first run, and rows without any runs, use format 0.
        m_currentFormats.assign(static_cast<std::size_t>(m_columns), 0);
        if (static_cast<std::size_t>(row) < m_region.formatRuns.size()) {
            const std::vector<FormatRun>& runs = m_region.formatRuns[static_cast<std::size_t>(row)];
            for (std::size_t k = 0; k < runs.size(); ++k) {
                // Each run reaches to the next run's first column, or to the block's end. Example:
                // runs at column 0 with format 3 and column 4 with format 7, over six columns,
                // give 3,3,3,3,7,7.
                const int end = k + 1 < runs.size() ? std::min(runs[k + 1].firstColumn, m_columns) : m_columns;
                std::fill(m_currentFormats.begin() + std::clamp(runs[k].firstColumn, 0, m_columns),
                    m_currentFormats.begin() + std::max(end, 0), runs[k].formatId);
            }
        }
    }

    const CellFormat& formatAt(int row, int column) const
    {
        const auto at = static_cast<std::size_t>(column);
        if (row == m_currentRow) {
            return m_region.formats[m_currentFormats[at]];
        }
        if (row == m_previousRow) {
            return m_region.formats[m_previousFormats[at]];
        }
        // Rows outside the two cached ones go to the region's own lookup. This covers text layout
        // and the top row of a merge that started further up.
        return m_region.formatAt(row, column);
    }

    // The format that decides fill and text of a cell: a merged area's top-left cell.
    const CellFormat& leadingFormat(int row, int column) const
    {
        const CellBlock span = spanOf(row, column);
        return formatAt(span.firstRow, span.firstColumn);
    }

    bool isFilled(int row, int column) const { return leadingFormat(row, column).fillColorIndex != kNoFill; }

    std::uint32_t colorOf(int colorIndex) const
    {
        // Palette indices start at 1, so index k reads palette[k - 1]; an index outside that range
        // falls back to 0x000000.
        if (colorIndex < 1 || colorIndex > static_cast<int>(m_region.palette.size())) {
            return 0x000000; // automatic
        }
        return paletteRgb(m_region.palette[static_cast<std::size_t>(colorIndex - 1)]);
    }

    const numberformat::NumberFormat& numberFormat(const std::string& code)
    {
        // Parsed formats are cached by code. std::unordered_map keeps references to its elements
        // valid as it grows, so the returned reference stays usable.
        auto found = m_numberFormats.find(code);
        if (found == m_numberFormats.end()) {
            found = m_numberFormats.emplace(code, numberformat::NumberFormat(code)).first;
        }
        return found->second;
    }

    void layOutFills(int row)
    {
        if (!hasHeight(row)) {
            return;
        }
        int runStart = -1;
        int runColor = kNoFill;
        // Closes the open run at endColumn, emitting one rectangle for the whole run of equal
        // colour.
        auto closeRun = [&](int endColumn) {
            if (runStart >= 0) {
                addFill(m_grid.blockRect(row, runStart, row, endColumn), runColor);
            }
            runStart = -1;
        };
        for (int column = 0; column < m_columns; ++column) {
            const CellBlock span = spanOf(row, column);
            const bool merged = span.lastRow > span.firstRow || span.lastColumn > span.firstColumn;
            const int color = formatAt(span.firstRow, span.firstColumn).fillColorIndex;
            // A merged cell, an unfilled cell or a change of colour ends the run at the column
            // before. Example: columns 0 to 2 with fill 5 and column 3 without give one fill over
            // columns 0 to 2, grid lines included.
            if (merged || color == kNoFill || color != runColor) {
                closeRun(column - 1);
            }
            if (merged) {
                // A merged area is filled once, as a whole, at its top-left cell within the block.
                if (row == span.firstRow && column == span.firstColumn && color != kNoFill) {
                    addFill(m_grid.blockRect(span.firstRow, span.firstColumn, span.lastRow, span.lastColumn), color);
                }
            } else if (color != kNoFill && runStart < 0) {
                runStart = column;
                runColor = color;
            }
        }
        closeRun(m_columns - 1);
    }

    void addFill(const PixelRect& rect, int colorIndex)
    {
        // Fills are clipped to the picture, and a fill left empty is dropped.
        PixelRect clipped { clampX(rect.left), clampY(rect.top), clampX(rect.right), clampY(rect.bottom) };
        if (!clipped.isEmpty()) {
            m_layout.fills.push_back({ clipped, colorOf(colorIndex) });
        }
    }

    bool canSpillInto(int row, int column) const
    {
        // Text may run only into cells of the block that hold no value and are not merged.
        return column >= 0 && column < m_columns && !hasValue(row, column) && mergeAt(row, column) < 0;
    }

    // How far unwrapped text that needs `room` more pixels on one side runs into empty
    // neighbours: the last column it reaches.
    int spill(int row, int column, int room, int step)
    {
        int reached = column;
        // gained is the width added beyond the cell's own edge on the side that step points to.
        auto gained = [&] {
            return step > 0 ? m_grid.lineX(reached + 1) - m_grid.lineX(column + 1)
                            : m_grid.lineX(column) - m_grid.lineX(reached);
        };
        // Example: 64-pixel columns, room 50, step +1 from column 2. Column 3 is free, so reached
        // becomes 3 and edge 3 is recorded; gained is then 64, not under 50, and the loop returns
        // 3. A room of 0 or less returns the cell's own column.
        while (room > 0 && gained() < room && canSpillInto(row, reached + step)) {
            reached += step;
            // The edge crossed is the new column's left line going right, and its right line going
            // left.
            const int edge = step > 0 ? reached : reached + 1;
            m_spilledEdges.insert(edgeIndex(row, edge));
        }
        return reached;
    }

    // The box a cell's text aligns in: its cell or merged area, less the padding.
    struct TextBox {
        long long left;
        long long right;
        int width;
    };

    TextBox textBox(const CellBlock& span) const
    {
        const long long left = m_grid.lineX(span.firstColumn) + kTextInsetLeft;
        const long long right = m_grid.lineX(span.lastColumn + 1) - kTextInsetRight;
        // Example: a 64-pixel column at x gives left x + 3, right x + 62 and width 59. A column
        // under 5 pixels wide gives width 0.
        return { left, right, static_cast<int>(std::max<long long>(right - left, 0)) };
    }

    // The lines a value shows in a box: a number fitted to it (or "#" signs), a text wrapped to
    // it or on one line.
    std::vector<std::string> shownLines(
        const numberformat::ShownValue& shown, const CellFormat& format, int boxWidth) const
    {
        // A number is always one line: its first fitting form, or # signs.
        if (shown.isNumber) {
            return { fitNumber(shown, format.font, boxWidth, m_metrics) };
        }
        // A text with no shown form draws nothing.
        if (shown.forms.empty()) {
            return {};
        }
        std::string text = expandFill(shown.forms.front(), format.font, boxWidth, m_metrics);
        // Wrapped text is broken after the fill has been spread over the box.
        if (format.wrap) {
            return wrapText(text, format.font, boxWidth, m_metrics);
        }
        // Unwrapped text drops its line feeds and carriage returns and stays on one line.
        std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
        return { std::move(text) };
    }

    // General alignment puts numbers on the right, text on the left, booleans and errors in the
    // centre.
    static HorizontalAlignment sideOf(const CellFormat& format, const xl::Value& value)
    {
        if (format.horizontal != HorizontalAlignment::General) {
            return format.horizontal;
        }
        const numberformat::GeneralSide general = numberformat::generalSide(value);
        return general == numberformat::GeneralSide::Right ? HorizontalAlignment::Right
            : general == numberformat::GeneralSide::Center ? HorizontalAlignment::Center
                                                           : HorizontalAlignment::Left;
    }

    // The clip of a line `overflow` pixels too wide for its single cell, widened into the empty
    // neighbours on the side or sides it runs over.
    PixelRect spilledClip(PixelRect clip, const CellValue& cell, int overflow, HorizontalAlignment side)
    {
        if (overflow <= 0) {
            return clip;
        }
        // Left-aligned text runs right and right-aligned text runs left. Centred text runs both
        // ways by half the overflow rounded up, so 5 pixels over gives 3 on each side. Any other
        // alignment spills nowhere.
        const int right = side == HorizontalAlignment::Left ? overflow
            : side == HorizontalAlignment::Center           ? (overflow + 1) / 2
                                                            : 0;
        const int left = side == HorizontalAlignment::Right ? overflow
            : side == HorizontalAlignment::Center           ? (overflow + 1) / 2
                                                            : 0;
        // Both directions record the edges they cross in m_spilledEdges for the grid line pass.
        const int lastColumn = spill(cell.row, cell.column, right, +1);
        const int firstColumn = spill(cell.row, cell.column, left, -1);
        // The clip grows to the interior of the first column reached, lineX + 1 being the pixel
        // after its left line. Its right end becomes the closing line of the last column reached,
        // which is exclusive.
        clip.left = static_cast<int>(std::min<long long>(m_grid.lineX(firstColumn) + 1, clip.left));
        clip.right = static_cast<int>(m_grid.lineX(lastColumn + 1));
        return clip;
    }

    // The baseline of the first of lineCount lines, aligned in the rows of the span.
    long long firstBaseline(const CellFormat& format, const CellBlock& span, int lineCount) const
    {
        const int ascent = m_metrics.ascent(format.font);
        const int descent = m_metrics.descent(format.font);
        const int lineHeight = ascent + descent;
        const int blockHeight = lineHeight * lineCount;
        // top is the first pixel below the row's grid line; bottom is the next grid line,
        // exclusive.
        const long long top = m_grid.lineY(span.firstRow) + 1;
        const long long bottom = m_grid.lineY(span.lastRow + 1);
        switch (format.vertical) {
        case VerticalAlignment::Top:
            // Example with a row of 17 pixels at y 0, ascent 11, descent 3 and one line: Top gives
            // 12, Center gives 1 + (16 - 14) / 2 + 11 = 13 and Bottom gives 17 - 1 - 3 = 13.
            return top + ascent;
        case VerticalAlignment::Center:
            // Lines taller than the rows make the offset negative, so text starts above the rows
            // and the clip cuts it.
            return top + (bottom - top - blockHeight) / 2 + ascent;
        case VerticalAlignment::Bottom:
            // The last line's descent ends on the last pixel above the next grid line, and the
            // first baseline moves up by the height of the lines before it.
            return bottom - 1 - descent - static_cast<long long>(blockHeight - lineHeight);
        }
        return 0;
    }

    // The font's colour, unless the number format asks for one of its own.
    std::uint32_t textColor(const CellFormat& format, const numberformat::FormatColor& asked) const
    {
        switch (asked.kind) {
        case numberformat::FormatColor::Kind::Rgb:
            return asked.value;
        case numberformat::FormatColor::Kind::Palette:
            return colorOf(static_cast<int>(asked.value));
        case numberformat::FormatColor::Kind::None:
            break;
        }
        return colorOf(format.fontColorIndex);
    }

    static long long lineLeft(const TextBox& box, HorizontalAlignment side, int width)
    {
        if (side == HorizontalAlignment::Right) {
            // Right-aligned lines end at the box's right. A centred line wider than the box starts
            // left of it by half the excess.
            return box.right - width;
        }
        return side == HorizontalAlignment::Center ? box.left + (box.width - width) / 2 : box.left;
    }

    void layOutText(const CellValue& cell)
    {
        const CellBlock span = spanOf(cell.row, cell.column);
        const bool merged = mergeAt(cell.row, cell.column) >= 0;
        // Cells covered by a merge, other than its top-left one, draw no text.
        if (merged && (cell.row != span.firstRow || cell.column != span.firstColumn)) {
            return; // hidden under a merged area
        }
        // Text is skipped when the cell's own row or column has no pixels.
        if (!hasHeight(cell.row) || !hasWidth(cell.column)) {
            return;
        }
        // For a merge's top-left cell, its own format is also the merge's leading format.
        const CellFormat& format = formatAt(cell.row, cell.column);
        const numberformat::ShownValue shown = numberFormat(format.numberFormat).show(cell.value);
        const TextBox box = textBox(span);
        std::vector<std::string> lines = shownLines(shown, format, box.width);
        if (lines.empty()) {
            return;
        }
        const HorizontalAlignment side = sideOf(format, cell.value);
        // The clip starts as the inside of the cell or merged area, lines excluded.
        PixelRect clip = m_grid.blockInterior(span.firstRow, span.firstColumn, span.lastRow, span.lastColumn);
        // Only unwrapped text in a single cell spills; numbers show # signs instead, and wrapped
        // or merged text stays in its box. The overflow is the first line's width beyond the box.
        if (!shown.isNumber && !format.wrap && !merged) {
            clip = spilledClip(clip, cell, m_metrics.width(format.font, lines.front()) - box.width, side);
        }
        clip = { clampX(clip.left), clampY(clip.top), clampX(clip.right), clampY(clip.bottom) };
        if (clip.isEmpty()) {
            return;
        }
        const int ascent = m_metrics.ascent(format.font);
        const int descent = m_metrics.descent(format.font);
        // A condition colour outranks both the font colour and any colour the number format asks
        // for.
        const std::uint32_t rgb
            = cell.conditionColorIndex ? colorOf(*cell.conditionColorIndex) : textColor(format, shown.color);
        long long baseline = firstBaseline(format, span, static_cast<int>(lines.size()));
        for (std::string& line : lines) {
            // Empty lines and lines wholly above or below the clip are skipped, but every line
            // advances the baseline so the others keep their places.
            if (!line.empty() && baseline - ascent < clip.bottom && baseline + descent > clip.top) {
                // x is measured in the cell's own box, not in the clip, so spilled text still
                // starts from its cell.
                const long long x = lineLeft(box, side, m_metrics.width(format.font, line));
                m_layout.texts.push_back(
                    { std::move(line), format.font, rgb, static_cast<int>(x), static_cast<int>(baseline), clip });
            }
            baseline += ascent + descent;
        }
    }

    bool sameMerge(int rowA, int columnA, int rowB, int columnB) const
    {
        const int merge = mergeAt(rowA, columnA);
        // Both cells must belong to one and the same merge; unmerged cells never match.
        return merge >= 0 && merge == mergeAt(rowB, columnB);
    }

    // Appends a one-cell piece of a line, joining it to the previous piece where they continue.
    static void addPiece(std::vector<LineSegment>& lines, LineSegment piece)
    {
        if (!lines.empty()) {
            LineSegment& last = lines.back();
            // Pieces join when they have the same look and position and the new one starts at most
            // one pixel after the last ends while reaching further. Cells share their boundary
            // pixel, so pieces 0 to 17 and 17 to 34 become 0 to 34. A piece of another colour
            // starts a new segment.
            if (last.orientation == piece.orientation && last.position == piece.position && last.rgb == piece.rgb
                && last.weight == piece.weight && last.to >= piece.from - 1 && last.to < piece.to) {
                last.to = piece.to;
                return;
            }
        }
        lines.push_back(piece);
    }

    bool gridlineHiddenVertical(int row, int edge) const
    {
        const bool hasLeft = edge > 0;
        const bool hasRight = edge < m_columns;
        // A filled cell on either side hides the line, as does lying inside a merge or under
        // spilled text. Edges 0 and m_columns have one neighbour only.
        if ((hasLeft && isFilled(row, edge - 1)) || (hasRight && isFilled(row, edge))) {
            return true;
        }
        if (hasLeft && hasRight && sameMerge(row, edge - 1, row, edge)) {
            return true;
        }
        return m_spilledEdges.contains(edgeIndex(row, edge));
    }

    bool gridlineHiddenHorizontal(int edge, int column) const
    {
        const bool hasAbove = edge > 0;
        const bool hasBelow = edge < m_rows;
        // Horizontal grid lines are hidden by fills and merges only, since text spills only
        // sideways.
        if ((hasAbove && isFilled(edge - 1, column)) || (hasBelow && isFilled(edge, column))) {
            return true;
        }
        return hasAbove && hasBelow && sameMerge(edge - 1, column, edge, column);
    }

    // A shared edge shows a line if either cell sets one; the cell before it (left or above)
    // decides the look when both do.
    static const Edge* chooseEdge(const Edge* before, const Edge* after)
    {
        // The cell before decides: its set edge wins whatever weight or colour the other one has.
        if (before && before->isSet()) {
            return before;
        }
        if (after && after->isSet()) {
            return after;
        }
        return nullptr;
    }

    // The pieces of the vertical lines along a row: grid lines where nothing hides them, and
    // borders, each joined to the piece above it on the same edge.
    void layOutVerticalLines(int row)
    {
        using Orientation = LineSegment::Orientation;
        // A row without height adds no vertical pieces, so the pieces above and below it join
        // directly.
        if (!hasHeight(row)) {
            return;
        }
        const int top = clampY(m_grid.lineY(row));
        const int bottom = clampY(m_grid.lineY(row + 1));
        for (int edge = 0; edge <= m_columns; ++edge) {
            const auto at = static_cast<std::size_t>(edge);
            const int x = clampX(m_grid.lineX(edge));
            // Grid lines are thin and in kGridlineColor. Borders go to a list of their own and do
            // not hide them.
            if (m_region.showGridlines && !gridlineHiddenVertical(row, edge)) {
                addPiece(m_verticalGridlines[at],
                    { Orientation::Vertical, x, top, bottom, kGridlineColor, BorderWeight::Thin });
            }
            // Inside a merge no border is drawn; at the merge's outer edges each cell's own format
            // is read.
            if (edge > 0 && edge < m_columns && sameMerge(row, edge - 1, row, edge)) {
                continue;
            }
            // The left cell's right edge and the right cell's left edge both describe this line.
            const Edge* line = chooseEdge(edge > 0 ? &formatAt(row, edge - 1).right : nullptr,
                edge < m_columns ? &formatAt(row, edge).left : nullptr);
            if (line) {
                addPiece(m_verticalBorders[at],
                    { Orientation::Vertical, x, top, bottom, colorOf(line->colorIndex), line->weight });
            }
        }
    }

    // The horizontal lines along the top edge of a row (the bottom edge of the block for
    // m_rows), from left to right.
    void layOutHorizontalLines(int edge)
    {
        using Orientation = LineSegment::Orientation;
        const int y = clampY(m_grid.lineY(edge));
        for (int column = 0; column < m_columns; ++column) {
            // Every edge gets horizontal lines, even one bounding a zero-height row; only columns
            // without width are skipped.
            if (!hasWidth(column)) {
                continue;
            }
            const int left = clampX(m_grid.lineX(column));
            const int right = clampX(m_grid.lineX(column + 1));
            if (m_region.showGridlines && !gridlineHiddenHorizontal(edge, column)) {
                addPiece(m_horizontalGridlines,
                    { Orientation::Horizontal, y, left, right, kGridlineColor, BorderWeight::Thin });
            }
            if (edge > 0 && edge < m_rows && sameMerge(edge - 1, column, edge, column)) {
                continue;
            }
            // The upper cell's bottom edge and the lower cell's top edge; at the block's top and
            // bottom only one of them exists.
            const Edge* line = chooseEdge(edge > 0 ? &formatAt(edge - 1, column).bottom : nullptr,
                edge < m_rows ? &formatAt(edge, column).top : nullptr);
            if (line) {
                addPiece(m_horizontalBorders,
                    { Orientation::Horizontal, y, left, right, colorOf(line->colorIndex), line->weight });
            }
        }
    }

    const SheetRegion& m_region;
    const TextMetrics& m_metrics;
    GridGeometry m_grid;
    int m_rows;
    int m_columns;
    // Kept sparse, so that the layout's memory follows what the cells hold, not the block's area.
    std::unordered_map<std::size_t, int> m_mergeAt; // merge index of each merged cell
    std::vector<bool> m_rowHasMerge; // rows that m_mergeAt has cells of
    // Both start at -1, which matches no row, so formatAt uses the region's lookup until
    // readFormatsOf runs.
    int m_currentRow = -1;
    int m_previousRow = -1;
    std::vector<std::uint32_t> m_currentFormats; // format of each cell of m_currentRow
    std::vector<std::uint32_t> m_previousFormats;
    std::vector<std::vector<LineSegment>> m_verticalGridlines; // pieces on each vertical edge
    std::vector<std::vector<LineSegment>> m_verticalBorders;
    std::vector<LineSegment> m_horizontalGridlines;
    std::vector<LineSegment> m_horizontalBorders;
    std::vector<const CellValue*> m_values; // cells with a value, row by row
    std::vector<std::size_t> m_rowStart; // where each row's values begin in m_values
    std::unordered_set<std::size_t> m_spilledEdges; // vertical edges crossed by spilled text
    // Parsed number formats by code, so each distinct code is parsed once per layout.
    std::unordered_map<std::string, numberformat::NumberFormat> m_numberFormats;
    PictureLayout m_layout;
};

} // namespace

std::uint32_t paletteRgb(std::uint32_t paletteValue)
{
    // Palette values hold red in the low byte and blue in the third. The result is 0xRRGGBB, so
    // 0x0000FF gives 0xFF0000.
    const std::uint32_t red = paletteValue & 0xFF;
    const std::uint32_t green = (paletteValue >> 8) & 0xFF;
    const std::uint32_t blue = (paletteValue >> 16) & 0xFF;
    return (red << 16) | (green << 8) | blue;
}

PictureLayout layOutPicture(const SheetRegion& region, const TextMetrics& metrics)
{
    // Each call gets a fresh builder, since build moves its layout out.
    return LayoutBuilder(region, metrics).build();
}

} // namespace penmoor::picture
