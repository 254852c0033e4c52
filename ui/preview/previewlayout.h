#pragma once

#include <QRect>
#include <QSize>

namespace penmoor {

// Where the preview window's controls go for a client area of a given size. At the design
// size of 656 x 626 every control sits at its design position; a larger or smaller window
// gives the extra room to the picture area, and the bars and buttons follow its edges.
struct PreviewLayout {
    QRect picture2;
    QRect vScroll1;
    QRect hScroll1;
    QRect frame1;
    QRect pushButton1; // inside frame1
    QRect pushButton2; // inside frame1
    QRect pushButton8;
    QRect pushButton6;
};

PreviewLayout previewLayout(QSize client);

// The design size, and the smallest size that still shows the captions and some picture.
inline constexpr QSize kPreviewDesignSize { 656, 626 };
inline constexpr QSize kPreviewMinimumSize { 440, 300 };

} // namespace penmoor
