#pragma once

#include "spreadsheet/layout/textmetrics.h"

#include <memory>
#include <string>
#include <unordered_map>

#include <QFont>
#include <QFontMetrics>

namespace penmoor::picture {

// Text metrics of the fonts the painter draws with, so that layout and painting agree to the
// pixel. Fonts are looked up once per distinct cell font.
class QtTextMetrics : public TextMetrics {
public:
    int width(const CellFont& font, std::string_view text) const override;
    int ascent(const CellFont& font) const override;
    int descent(const CellFont& font) const override;

    const QFont& font(const CellFont& font) const;

private:
    struct Entry {
        QFont font;
        QFontMetrics metrics;
    };
    const Entry& entry(const CellFont& font) const;

    mutable std::unordered_map<std::string, std::unique_ptr<Entry>> m_entries;
};

} // namespace penmoor::picture
