/*
 * Translates the workbook's cell styles into libxlsxwriter formats. `m_formats` has one slot per
 * style id; `format` fills a slot the first time that id is asked for by calling `make`, and
 * returns the same pointer afterwards. `make` copies the font, number format, fill, the four
 * edges, alignment, wrapping and locking, using helpers that map the engine's enums and palette
 * indexes to library values. `conditionFont` makes a new font-colour-only format on every call.
 */
#include "spreadsheet/xlsx/xlsxformats.h"

#include <array>
#include <xlsxwriter.h>

namespace penmoor::xlsx {

namespace {

using namespace engine;

// libxlsxwriter takes 0 for "no colour", so black has a value of its own.
lxw_color_t rgbOf(const Workbook& workbook, int colorIndex)
{
    const std::uint32_t bgr = workbook.color(colorIndex); // red + 256 * green + 65536 * blue
    // The palette packs red in the low byte, while the library wants it high. For example, bgr
    // 0x0000FF gives 0xFF0000 after the red byte moves up 16 bits and the rest moves down.
    const lxw_color_t rgb = (bgr & 0xFF) << 16 | (bgr & 0xFF00) | bgr >> 16;
    return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

// `None` and any value not listed give no border.
std::uint8_t borderOf(LineStyle line)
{
    switch (line) {
    case LineStyle::Hair:
        return LXW_BORDER_HAIR;
    case LineStyle::Thin:
        return LXW_BORDER_THIN;
    case LineStyle::Medium:
        return LXW_BORDER_MEDIUM;
    case LineStyle::Thick:
        return LXW_BORDER_THICK;
    case LineStyle::None:
        break;
    }
    return LXW_BORDER_NONE;
}

// `General` maps to `LXW_ALIGN_NONE`, which leaves horizontal alignment unset.
std::uint8_t horizontalOf(HorizontalAlignment alignment)
{
    switch (alignment) {
    case HorizontalAlignment::Left:
        return LXW_ALIGN_LEFT;
    case HorizontalAlignment::Center:
        return LXW_ALIGN_CENTER;
    case HorizontalAlignment::Right:
        return LXW_ALIGN_RIGHT;
    case HorizontalAlignment::General:
        break;
    }
    return LXW_ALIGN_NONE;
}

// `Bottom` and any value not listed give bottom alignment.
std::uint8_t verticalOf(VerticalAlignment alignment)
{
    switch (alignment) {
    case VerticalAlignment::Top:
        return LXW_ALIGN_VERTICAL_TOP;
    case VerticalAlignment::Center:
        return LXW_ALIGN_VERTICAL_CENTER;
    case VerticalAlignment::Bottom:
        break;
    }
    return LXW_ALIGN_VERTICAL_BOTTOM;
}

using SetLine = void (*)(lxw_format*, std::uint8_t);
using SetLineColor = void (*)(lxw_format*, lxw_color_t);
// The two setters for one edge. The table's order must match `style.edges`, which is indexed the
// same way.
struct EdgeSetters {
    SetLine line;
    SetLineColor color;
};
// By EdgeSide: left, right, top, bottom.
constexpr std::array<EdgeSetters, 4> kEdgeSetters { { { format_set_left, format_set_left_color },
    { format_set_right, format_set_right_color }, { format_set_top, format_set_top_color },
    { format_set_bottom, format_set_bottom_color } } };

} // namespace

// Starts with one null slot per style, so the ids that are valid are exactly those below the style
// count.
XlsxFormats::XlsxFormats(lxw_workbook* target, const Workbook& workbook)
    : m_target(target)
    , m_workbook(workbook)
    , m_formats(workbook.styles().size(), nullptr)
{
}

lxw_format* XlsxFormats::format(StyleId style)
{
    // `at` throws for an unknown id. `made` refers into the vector, so the new format is stored in
    // place.
    lxw_format*& made = m_formats.at(style);
    if (!made) {
        made = make(m_workbook.styles().style(style));
    }
    return made;
}

lxw_format* XlsxFormats::make(const CellStyle& style) const
{
    lxw_format* format = workbook_add_format(m_target);
    // The font name and size are set on every format, so a cell never falls back to the library's
    // own font.
    format_set_font_name(format, style.font.name.c_str());
    format_set_font_size(format, style.font.sizePoints);
    if (style.font.bold) {
        format_set_bold(format);
    }
    if (style.font.italic) {
        format_set_italic(format);
    }
    // An automatic colour leaves the font colour unset.
    if (style.font.colorIndex != kAutomaticColor) {
        format_set_font_color(format, rgbOf(m_workbook, style.font.colorIndex));
    }
    // "General" is the built-in format 0; any other code is stored as it is.
    if (style.numberFormat == "General") {
        format_set_num_format_index(format, 0);
    } else {
        format_set_num_format(format, style.numberFormat.c_str());
    }
    // A fill is a solid pattern in the fill colour.
    if (style.fillColorIndex != kNoFill) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, rgbOf(m_workbook, style.fillColorIndex));
    }
    for (std::size_t side = 0; side < kEdgeSetters.size(); ++side) {
        const Edge& edge = style.edges[side];
        kEdgeSetters[side].line(format, borderOf(edge.line));
        // The line style is always set. A colour is set only for a drawn line that is not
        // automatic.
        if (edge.line != LineStyle::None && edge.colorIndex != kAutomaticColor) {
            kEdgeSetters[side].color(format, rgbOf(m_workbook, edge.colorIndex));
        }
    }
    // Both alignments are set on the same format with two calls, one horizontal and one vertical.
    format_set_align(format, horizontalOf(style.horizontal));
    format_set_align(format, verticalOf(style.vertical));
    if (style.wrapText) {
        format_set_text_wrap(format);
    }
    // Locked is the library's default, so only unlocked cells need a call.
    if (!style.locked) {
        format_set_unlocked(format);
    }
    return format;
}

// Does not cache, so each conditional rule adds one more format to the file.
lxw_format* XlsxFormats::conditionFont(std::uint8_t colorIndex) const
{
    lxw_format* format = workbook_add_format(m_target);
    if (colorIndex != kAutomaticColor) {
        format_set_font_color(format, rgbOf(m_workbook, colorIndex));
    }
    return format;
}

} // namespace penmoor::xlsx
