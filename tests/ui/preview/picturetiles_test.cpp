#include "ui/preview/picturetiles.h"

#include <gtest/gtest.h>

namespace penmoor {
namespace {

// A picture that counts its paintings and paints each pixel with its column at scale 1.
class CountingPicture final : public xl::Picture {
public:
    int width() const override { return 4000; }
    int height() const override { return 4000; }
    void paint(const xl::PictureArea& area, double scale, std::uint32_t* pixels, std::ptrdiff_t stride) const override
    {
        ++paintings;
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                pixels[y * stride + x] = 0xFF000000u | static_cast<std::uint32_t>((area.left + x) / scale);
            }
        }
    }
    mutable int paintings = 0;
};

TEST(PictureTiles, KeepsTheTilesUsedLastAndDrawsEachOnlyOnce)
{
    const auto picture = std::make_shared<CountingPicture>();
    PictureTiles tiles;
    tiles.reset(picture, 2.0);
    EXPECT_EQ(tiles.tile(3, 1).pixel(10, 0) & 0xFFFFFF, (3u * 256 + 10) / 2);
    EXPECT_EQ(tiles.tile(3, 1).size(), QSize(256, 256));
    EXPECT_EQ(picture->paintings, 1);

    // Past its capacity the tile used longest ago goes; the one just used again stays.
    for (int column = 0; column < static_cast<int>(PictureTiles::kLeastKept); ++column) {
        tiles.tile(column, 0);
        tiles.tile(3, 1);
    }
    EXPECT_EQ(picture->paintings, 1 + static_cast<int>(PictureTiles::kLeastKept));
    tiles.tile(3, 1);
    tiles.tile(PictureTiles::kLeastKept - 1, 0);
    EXPECT_EQ(picture->paintings, 1 + static_cast<int>(PictureTiles::kLeastKept));
    tiles.tile(0, 0);
    EXPECT_EQ(picture->paintings, 2 + static_cast<int>(PictureTiles::kLeastKept));

    // A new scale draws afresh.
    tiles.reset(picture, 1.0);
    EXPECT_EQ(tiles.tile(3, 1).pixel(10, 0) & 0xFFFFFF, 3u * 256 + 10);
    EXPECT_EQ(picture->paintings, 3 + static_cast<int>(PictureTiles::kLeastKept));
}

} // namespace
} // namespace penmoor
