/*
 * Maps a cell's font to a QFont for the picture. Arial, Helvetica and unnamed fonts use the
 * Liberation Sans files, which are loaded once from the program's resources; three other names map
 * to Liberation family names, and any other name goes to Qt as it is. Sizes become pixels at 96
 * dots per inch.
 */
#include "spreadsheet/paint/fontlibrary.h"

#include <array>
#include <cmath>
#include <mutex>
#include <string_view>

#include <QFontDatabase>
#include <QString>
#include <QStringList>

// Q_INIT_RESOURCE has to be used outside any namespace, hence this helper at global scope.
static void initPictureFontResources()
{
    Q_INIT_RESOURCE(picturefonts);
}

namespace penmoor::picture {

namespace {

QString builtInSansFamily()
{
    static QString family;
    static std::once_flag loaded;
    // The files register once per process, even when several threads ask at the same time.
    std::call_once(loaded, [] {
        initPictureFontResources();
        for (const char* file :
            { ":/penmoor/fonts/LiberationSans-Regular.ttf", ":/penmoor/fonts/LiberationSans-Bold.ttf",
                ":/penmoor/fonts/LiberationSans-Italic.ttf", ":/penmoor/fonts/LiberationSans-BoldItalic.ttf" }) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            // The family name comes from the first file that registers; a file that fails is
            // skipped.
            if (id >= 0 && family.isEmpty() && !QFontDatabase::applicationFontFamilies(id).isEmpty()) {
                family = QFontDatabase::applicationFontFamilies(id).front();
            }
        }
        if (family.isEmpty()) {
            // If no file registered, the name still asks the system for an installed Liberation
            // Sans.
            family = QStringLiteral("Liberation Sans");
        }
    });
    return family;
}

bool sameName(std::string_view a, std::string_view b)
{
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive)
        == 0;
}

QString familyFor(const std::string& name)
{
    struct Substitute {
        std::string_view name;
        std::string_view family;
    };
    static constexpr std::array<Substitute, 3> kSubstitutes { {
        { "Times New Roman", "Liberation Serif" },
        { "Courier New", "Liberation Mono" },
        { "Arial Narrow", "Liberation Sans Narrow" },
    } };
    if (name.empty() || sameName(name, "Arial") || sameName(name, "Helvetica")) {
        return builtInSansFamily();
    }
    for (const Substitute& substitute : kSubstitutes) {
        if (sameName(name, substitute.name)) {
            return QString::fromLatin1(substitute.family.data(), static_cast<qsizetype>(substitute.family.size()));
        }
    }
    // Other names go to Qt unchanged, and Qt's font matching picks a substitute when the font is
    // missing.
    return QString::fromStdString(name);
}

} // namespace

QFont pictureFont(const CellFont& cellFont)
{
    QFont font(familyFor(cellFont.name));
    // 10 points give 13.33, rounded to 13 pixels; a size that would round to 0 still gets 1 pixel.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(cellFont.sizePoints * 96.0 / 72.0))));
    font.setBold(cellFont.bold);
    font.setItalic(cellFont.italic);
    font.setUnderline(cellFont.underline);
    font.setStrikeOut(cellFont.strikeout);
    // Whole-pixel glyph positions without kerning, as the spreadsheet application sets text.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    // When the family is not found, Qt's fallback prefers a sans-serif face.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace penmoor::picture
