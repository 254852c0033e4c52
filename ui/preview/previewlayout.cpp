#include "ui/preview/previewlayout.h"

#include <tuple>
#include <utility>

namespace penmoor {

namespace {

// The design's margins and fixed heights, in pixels.
constexpr int kMargin = 8;
constexpr int kBarThickness = 17;
constexpr int kFrameHeight = 57;
constexpr int kButtonHeight = 27;
constexpr int kFrameButtonTop = 20;
constexpr int kFrameButtonInset = 16;
// From the bottom of the client area to the top of each row below the picture.
constexpr int kHScrollFromBottom = 123;
constexpr int kFrameFromBottom = 102;
constexpr int kButtonsFromBottom = 36;

// Two buttons side by side across width, from left, with gap between them; as designed, the
// first is a gap's width narrower than the second.
std::pair<QRect, QRect> buttonPair(int left, int top, int width, int gap)
{
    const int first = (width - gap) / 2 - gap / 2;
    return { QRect(left, top, first, kButtonHeight),
        QRect(left + first + gap, top, width - first - gap, kButtonHeight) };
}

} // namespace

PreviewLayout previewLayout(QSize client)
{
    const int width = client.width();
    const int height = client.height();
    PreviewLayout layout;
    const int pictureTop = kMargin;
    const int pictureWidth = width - 2 * kMargin - kBarThickness - 1;
    const int pictureHeight = height - kHScrollFromBottom - pictureTop;
    layout.picture2 = QRect(kMargin, pictureTop, pictureWidth, pictureHeight);
    layout.vScroll1 = QRect(kMargin + pictureWidth, pictureTop, kBarThickness, pictureHeight);
    layout.hScroll1 = QRect(kMargin, height - kHScrollFromBottom, pictureWidth, kBarThickness);
    layout.frame1 = QRect(kMargin, height - kFrameFromBottom, width - 2 * kMargin, kFrameHeight);
    std::tie(layout.pushButton1, layout.pushButton2)
        = buttonPair(kFrameButtonInset, kFrameButtonTop, layout.frame1.width() - 2 * kFrameButtonInset, kMargin);
    std::tie(layout.pushButton8, layout.pushButton6)
        = buttonPair(kMargin, height - kButtonsFromBottom, width - 2 * kMargin, kMargin);
    return layout;
}

} // namespace penmoor
