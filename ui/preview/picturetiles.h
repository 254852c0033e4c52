#pragma once

#include "automation/contract/picture.h"

#include <algorithm>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>

#include <QImage>

namespace penmoor {

// Square tiles of a picture drawn at one scale, kept for the next paint, so that scrolling
// back, dragging and repainting what was covered cost no drawing. Holds a bounded number of
// tiles and drops the one used longest ago.
class PictureTiles {
public:
    static constexpr int kSide = 256; // pixels of a tile's side, 256 kB a tile
    static constexpr std::size_t kLeastKept = 64;

    // Keeps at least `count` tiles from now on (and never fewer than kLeastKept): a window
    // asks for room for what it shows, and some more to scroll back to.
    void keepAtLeast(std::size_t count) { m_capacity = std::max(m_capacity, count); }

    // Tiles of this picture (or of none) at this scale from now on: every kept tile goes.
    void reset(std::shared_ptr<const xl::Picture> picture, double scale);

    const std::shared_ptr<const xl::Picture>& picture() const { return m_picture; }
    double scale() const { return m_scale; }

    // The tile in that column and row of the grid of tiles, drawn when it is not kept. Valid
    // until the next call.
    const QImage& tile(int column, int row);

private:
    using Key = std::pair<int, int>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            return std::hash<std::uint64_t>()((static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.first)) << 32)
                | static_cast<std::uint32_t>(key.second));
        }
    };
    using Kept = std::list<std::pair<Key, QImage>>; // most recently used first

    std::shared_ptr<const xl::Picture> m_picture;
    double m_scale = 1.0;
    std::size_t m_capacity = kLeastKept;
    Kept m_kept;
    std::unordered_map<Key, Kept::iterator, KeyHash> m_where;
};

} // namespace penmoor
