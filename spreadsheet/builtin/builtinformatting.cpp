/*
 * Provides the Font, Interior and Border objects of a range, which read and write cell styles
 * through a RangeTarget. Reads report the top-left cell's style, or for borders the edge that
 * visibleBorder returns. Writes first check or convert the contract value and only then hand a
 * lambda to format or formatBorder, so a rejected value changes no cell. Helpers from
 * contractvalues translate colour indexes and line weights between contract numbers and engine
 * values.
 */
#include "spreadsheet/builtin/builtinformatting.h"

#include "automation/contract/constants.h"
#include "automation/contract/error.h"
#include "base/text.h"
#include "spreadsheet/builtin/contractvalues.h"
#include "spreadsheet/formula/valuetext.h"

#include <cmath>

namespace penmoor::engine {

namespace {

constexpr std::size_t kMaxFontNameLength = 31;
constexpr double kMinFontSize = 1.0;
constexpr double kMaxFontSize = 409.0;

} // namespace

BuiltinFont::BuiltinFont(RangeTarget target)
    : m_target(std::move(target))
{
}

std::string BuiltinFont::Name() const
{
    return m_target.topLeftStyle().font.name;
}

void BuiltinFont::setName(const std::string& name)
{
    // Length is counted in UTF-16 units, so a 31-character name passes and a 32-character or empty
    // name is refused.
    if (name.empty() || utf16Length(name) > kMaxFontNameLength) {
        throw xl::Error("The font name \"" + name + "\" is not valid: it must have 1 to 31 characters.");
    }
    m_target.format([&](CellStyle& style) { style.font.name = name; });
}

std::string BuiltinFont::FontStyle() const
{
    return fontStyleName(m_target.topLeftStyle().font);
}

void BuiltinFont::setFontStyle(const std::string& style)
{
    engine::Font checked;
    // The style is parsed into a throwaway Font. Only its bold and italic flags are copied, so the
    // cells' other font fields stay as they are.
    applyFontStyle(style, checked); // rejects an unknown style before anything changes
    m_target.format([&](CellStyle& cellStyle) {
        cellStyle.font.bold = checked.bold;
        cellStyle.font.italic = checked.italic;
    });
}

double BuiltinFont::Size() const
{
    return m_target.topLeftStyle().font.sizePoints;
}

void BuiltinFont::setSize(double points)
{
    // The isfinite test must come first: NaN compares false with both limits and would otherwise
    // pass. For example, 0.5 and 410 are refused, while 1 and 409 are accepted.
    if (!std::isfinite(points) || points < kMinFontSize || points > kMaxFontSize) {
        throw xl::Error("The font size " + numberText(points) + " is not valid: it must be 1 to 409 points.");
    }
    m_target.format([&](CellStyle& style) { style.font.sizePoints = points; });
}

int BuiltinFont::ColorIndex() const
{
    return fontColorToContract(m_target.topLeftStyle().font.colorIndex);
}

void BuiltinFont::setColorIndex(int colorIndex)
{
    // The index is converted before formatting, so an unknown index throws while every cell still
    // has its old colour.
    const std::uint8_t color = fontColorFrom(colorIndex);
    m_target.format([&](CellStyle& style) { style.font.colorIndex = color; });
}

BuiltinInterior::BuiltinInterior(RangeTarget target)
    : m_target(std::move(target))
{
}

int BuiltinInterior::ColorIndex() const
{
    return fillColorToContract(m_target.topLeftStyle().fillColorIndex);
}

void BuiltinInterior::setColorIndex(int colorIndex)
{
    const std::uint8_t color = fillColorFrom(colorIndex);
    m_target.format([&](CellStyle& style) { style.fillColorIndex = color; });
}

BuiltinBorder::BuiltinBorder(RangeTarget target, BorderIndex border)
    : m_target(std::move(target))
    , m_border(border)
{
}

int BuiltinBorder::Weight() const
{
    return weightToContract(m_target.visibleBorder(m_border).line);
}

void BuiltinBorder::setWeight(int weight)
{
    const engine::LineStyle line = lineWeightFrom(weight);
    // The line style is replaced but the edge's colour is kept. Clear is the only caller here that
    // passes true.
    m_target.formatBorder(m_border, false, [&](Edge& edge) { edge.line = line; });
}

int BuiltinBorder::ColorIndex() const
{
    const Edge edge = m_target.visibleBorder(m_border);
    // An edge with no line reads as kColorIndexNone, whatever colour it still stores.
    return edge.line == engine::LineStyle::None ? xl::kColorIndexNone : fontColorToContract(edge.colorIndex);
}

void BuiltinBorder::setColorIndex(int colorIndex)
{
    // Setting the colour to none removes the whole border, not only its colour.
    if (colorIndex == xl::kColorIndexNone) {
        clear();
        return;
    }
    const std::uint8_t color = borderColorFrom(colorIndex);
    m_target.formatBorder(m_border, false, [&](Edge& edge) {
        edge.colorIndex = color;
        // Colouring an edge that has no line also gives it a thin line, so the colour shows. An
        // existing line keeps its weight.
        if (edge.line == engine::LineStyle::None) {
            edge.line = engine::LineStyle::Thin;
        }
    });
}

int BuiltinBorder::LineStyle() const
{
    // Only two styles are reported: none, or continuous for any weight.
    return m_target.visibleBorder(m_border).line == engine::LineStyle::None ? xl::kLineStyleNone
                                                                            : xl::kLineStyleContinuous;
}

void BuiltinBorder::setLineStyle(int lineStyle)
{
    if (lineStyle == xl::kLineStyleNone) {
        clear();
    } else if (lineStyle == xl::kLineStyleContinuous) {
        // Continuous keeps an existing line's weight and gives a missing line the Thin weight.
        m_target.formatBorder(m_border, false, [](Edge& edge) {
            if (edge.line == engine::LineStyle::None) {
                edge.line = engine::LineStyle::Thin;
            }
        });
    } else {
        throw xl::Error("The border line style " + std::to_string(lineStyle)
            + " is not supported (only continuous lines and none).");
    }
}

void BuiltinBorder::clear() const
{
    // The edge is reset to a default-constructed Edge.
    m_target.formatBorder(m_border, true, [](Edge& edge) { edge = Edge {}; });
}

} // namespace penmoor::engine
