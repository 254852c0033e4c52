/*
 * Draws and keeps tiles of one picture. m_where maps a column and row to that tile's entry in
 * m_kept, which is ordered by last use, and reset empties both together.
 */
#include "ui/preview/picturetiles.h"

#include "spreadsheet/paint/qtpicture.h"

namespace penmoor {

void PictureTiles::reset(std::shared_ptr<const xl::Picture> picture, double scale)
{
    m_picture = std::move(picture);
    m_scale = scale;
    m_kept.clear();
    m_where.clear();
}

const QImage& PictureTiles::tile(int column, int row)
{
    const Key key { column, row };
    if (const auto found = m_where.find(key); found != m_where.end()) {
        // Splicing moves a hit to the front and keeps its iterator valid, so m_where needs no
        // change.
        m_kept.splice(m_kept.begin(), m_kept, found->second);
        return m_kept.front().second;
    }
    QImage drawn = m_picture
        ? picture::paintedImage(*m_picture, QRect(column * kSide, row * kSide, kSide, kSide), m_scale)
        : QImage();
    if (m_kept.size() >= m_capacity) {
        m_where.erase(m_kept.back().first);
        m_kept.pop_back();
    }
    m_kept.emplace_front(key, std::move(drawn));
    m_where.emplace(key, m_kept.begin());
    return m_kept.front().second;
}

} // namespace penmoor
