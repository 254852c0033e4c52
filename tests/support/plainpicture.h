#pragma once

#include "automation/contract/picture.h"

#include <algorithm>
#include <cstdint>

namespace penmoor::testing {

// A picture of one colour, for tests that need a picture of a size and not what it shows.
class PlainPicture final : public xl::Picture {
public:
    PlainPicture(int width, int height, std::uint32_t color = 0xFF000000u)
        : m_width(width)
        , m_height(height)
        , m_color(color)
    {
    }

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void paint(const xl::PictureArea& area, double, std::uint32_t* pixels, std::ptrdiff_t stride) const override
    {
        for (int row = 0; row < area.height; ++row) {
            std::fill_n(pixels + row * stride, area.width, m_color);
        }
    }

private:
    int m_width;
    int m_height;
    std::uint32_t m_color;
};

} // namespace penmoor::testing
