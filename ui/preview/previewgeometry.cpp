/*
 * Keeps the preview's zoom, scroll bars and drag position as plain numbers for the window to show.
 * SetupScrollbars rebuilds both bars from how far m_picture overflows m_viewport and puts the
 * picture back at the top left. Every bar value passes through setBarValue, which clamps it and
 * moves m_position by step pixels per unit. A drag moves m_position within bounds until release
 * turns it into percentages that snap it onto the bars' grid.
 */
#include "ui/preview/previewgeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace penmoor {

namespace {

// Rounds to the nearest whole number, halves to the even one (10.5 gives 10, 11.5 gives 12),
// as the scroll ranges and percentages of the preview are defined; kept within [low, high].
int roundHalfEven(double value, int low, int high)
{
    // nearbyint rounds in the current mode, which is round-to-nearest-even unless changed.
    const double rounded = std::nearbyint(value);
    // Clamping while still a double keeps the cast within int's range, where an out-of-range
    // conversion would be undefined.
    return static_cast<int>(std::clamp(rounded, static_cast<double>(low), static_cast<double>(high)));
}

int scaled(float factor, int size)
{
    // Floors the product, so 0.25 times 1023 is 255.75 and gives 255; products past int's range
    // stop at its maximum.
    const double product = std::floor(static_cast<double>(factor) * size);
    return static_cast<int>(std::min(product, static_cast<double>(std::numeric_limits<int>::max())));
}

} // namespace

std::optional<int> scrollValueAtPercent(int maximum, std::int16_t percent)
{
    if (percent < 0) {
        return std::nullopt;
    }
    // For maximum 37 at 50 percent, 18.5 rounds to the even 18.
    return roundHalfEven(percent / 100.0 * maximum, 0, std::max(maximum, 0));
}

PreviewGeometry::PreviewGeometry(PixelSize viewport)
    : m_viewport(viewport)
{
}

void PreviewGeometry::setUp(PixelSize picture)
{
    // Set before DrawZoomed, so a picture past the drawing limits still keeps its own size as
    // Picture1's.
    m_picture = { std::max(picture.width, 0), std::max(picture.height, 0) };
    m_zoomFactor = 1.0f;
    m_source = m_picture;
    m_zoomed = m_source;
    DrawZoomed();
    SetupScrollbars();
}

void PreviewGeometry::setViewport(PixelSize viewport)
{
    // Saved first because SetupScrollbars zeroes the position. For example, x at -250 with step 10
    // goes back to value 25, or to the new maximum if that is less.
    const PixelPoint before = m_position;
    m_viewport = viewport;
    SetupScrollbars();
    setBarToOffset(Axis::Horizontal, -before.x);
    setBarToOffset(Axis::Vertical, -before.y);
}

void PreviewGeometry::setBarToOffset(Axis axis, int offset)
{
    const PictureScrollBar& current = bar(axis);
    if (current.step > 0) {
        setBarValue(axis, roundHalfEven(static_cast<double>(offset) / current.step, 0, current.maximum));
    }
}

bool PreviewGeometry::ZoomBy(ZoomDirection direction)
{
    return SetZoom(direction == ZoomDirection::In ? m_zoomFactor + kZoomStep : m_zoomFactor - kZoomStep);
}

bool PreviewGeometry::SetZoom(float factor)
{
    // Steps of 0.25 are exact in float, so 2.75 plus 0.25 fails this test exactly; NaN fails it
    // too.
    if (!(factor >= kMinimumZoom && factor <= kMaximumZoom)) {
        return false;
    }
    m_zoomFactor = factor;
    const bool drawn = DrawZoomed();
    // Drawn or not, the bars are rebuilt for m_picture and the picture returns to the top left.
    SetupScrollbars();
    return drawn;
}

bool PreviewGeometry::DrawZoomed()
{
    m_zoomed = { scaled(m_zoomFactor, m_source.width), scaled(m_zoomFactor, m_source.height) };
    // A source 2000 wide at 2.0 gives 4000, which is not below the limit, so nothing is drawn.
    if (m_zoomed.width < kDrawnWidthLimit && m_zoomed.height < kDrawnHeightLimit) {
        m_picture = m_zoomed;
        setBarValue(Axis::Horizontal, 0);
        setBarValue(Axis::Vertical, 0);
        return true;
    }
    // Too large to draw: the next step starts from 1.0 again, the picture stays as it was.
    m_zoomFactor = 1.0f;
    m_zoomed = m_source;
    return false;
}

void PreviewGeometry::SetupScrollbars()
{
    m_position = {};
    setUpBar(Axis::Horizontal);
    setUpBar(Axis::Vertical);
}

void PreviewGeometry::setUpBar(Axis axis)
{
    PictureScrollBar& bar = m_bars[index(axis)];
    // A picture 1250 wide in a viewport of 600 overflows by 650, giving maximum 65 at step 10; an
    // overflow of 80 gives maximum 80 at step 1.
    const int overflow = extent(m_picture, axis) - extent(m_viewport, axis);
    if (overflow <= 0) {
        bar = {};
    } else if (overflow <= kFinestOverflow) {
        bar = { true, overflow, 0, 1 };
    } else {
        bar = { true, roundHalfEven(static_cast<double>(overflow) / kCoarseStep, 0, overflow), 0, kCoarseStep };
    }
}

void PreviewGeometry::setBarValue(Axis axis, int value)
{
    PictureScrollBar& bar = m_bars[index(axis)];
    bar.value = std::clamp(value, 0, bar.maximum);
    coordinate(axis) = -(bar.step * bar.value);
}

void PreviewGeometry::scrollTo(Axis axis, int value)
{
    setBarValue(axis, value);
}

void PreviewGeometry::SetHScrollbarByPercent(std::int16_t percent)
{
    setScrollbarByPercent(Axis::Horizontal, percent);
}

void PreviewGeometry::SetVScrollbarByPercent(std::int16_t percent)
{
    setScrollbarByPercent(Axis::Vertical, percent);
}

void PreviewGeometry::setScrollbarByPercent(Axis axis, std::int16_t percent)
{
    if (const std::optional<int> value = scrollValueAtPercent(bar(axis).maximum, percent)) {
        setBarValue(axis, *value);
    }
}

void PreviewGeometry::press(PixelPoint pointer)
{
    m_dragStart = pointer;
}

void PreviewGeometry::dragTo(PixelPoint pointer)
{
    // The pointer is measured inside Picture1, which moves with m_position: a picture at -100,
    // pressed at 300 and moved to 280, wants -120.
    const PixelPoint wanted { m_position.x - m_dragStart.x + pointer.x, m_position.y - m_dragStart.y + pointer.y };
    m_position = { boundedDrag(Axis::Horizontal, wanted.x), boundedDrag(Axis::Vertical, wanted.y) };
}

int PreviewGeometry::boundedDrag(Axis axis, int wanted) const
{
    // Never right of (or below) the viewport's edge, never leaving a gap at the far edge. A
    // picture smaller than the viewport thus sits at one of the two edges.
    if (wanted > 0) {
        return 0;
    }
    return std::max(wanted, extent(m_viewport, axis) - extent(m_picture, axis));
}

void PreviewGeometry::release()
{
    // Dragged 333 of an overflow of 650 gives 51 percent; 51 percent of maximum 65 is 33.15, so
    // the value is 33 and the picture settles at -330.
    const std::optional<std::int16_t> horizontal = draggedPercent(Axis::Horizontal);
    const std::optional<std::int16_t> vertical = draggedPercent(Axis::Vertical);
    if (horizontal) {
        SetHScrollbarByPercent(*horizontal);
    }
    if (vertical) {
        SetVScrollbarByPercent(*vertical);
    }
}

std::optional<std::int16_t> PreviewGeometry::draggedPercent(Axis axis) const
{
    const int overflow = extent(m_picture, axis) - extent(m_viewport, axis);
    if (overflow <= 0) {
        return std::nullopt;
    }
    // Positions are never above 0, so the absolute value is the distance moved.
    const int moved = std::abs(along(m_position, axis));
    return static_cast<std::int16_t>(roundHalfEven(static_cast<double>(moved) / overflow * 100,
        std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

} // namespace penmoor
