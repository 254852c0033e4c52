/*
 * Caches one QFont and its QFontMetrics per distinct cell font, keyed by a string of name, size
 * and four style flags; width, ascent and descent all read through that cache, so layout measures
 * with the font the painter draws with.
 */
#include "spreadsheet/paint/qttextmetrics.h"

#include "spreadsheet/paint/fontlibrary.h"

#include <charconv>

#include <QString>

namespace penmoor::picture {

namespace {

// One key per distinct font: name, size and the four style switches.
std::string keyOf(const CellFont& font)
{
    std::string key = font.name;
    key += '\n';
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, font.sizePoints);
    // When to_chars reports an error the size adds nothing to the key.
    key.append(buffer, ec == std::errc() ? end : buffer);
    key += font.bold ? 'b' : '-';
    key += font.italic ? 'i' : '-';
    key += font.underline ? 'u' : '-';
    key += font.strikeout ? 's' : '-';
    return key;
}

} // namespace

const QtTextMetrics::Entry& QtTextMetrics::entry(const CellFont& font) const
{
    // operator[] adds an empty slot the first time a key is seen, and the branch below fills it;
    // the unique_ptr keeps each Entry at one address for the references returned.
    std::unique_ptr<Entry>& slot = m_entries[keyOf(font)];
    if (!slot) {
        const QFont drawn = pictureFont(font);
        slot = std::make_unique<Entry>(Entry { drawn, QFontMetrics(drawn) });
    }
    return *slot;
}

const QFont& QtTextMetrics::font(const CellFont& font) const
{
    return entry(font).font;
}

int QtTextMetrics::width(const CellFont& font, std::string_view text) const
{
    return entry(font).metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int QtTextMetrics::ascent(const CellFont& font) const
{
    return entry(font).metrics.ascent();
}

int QtTextMetrics::descent(const CellFont& font) const
{
    return entry(font).metrics.descent();
}

} // namespace penmoor::picture
