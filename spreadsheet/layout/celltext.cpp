/*
 * Turns a cell's shown text into the lines drawn in a pixel box, measuring every candidate with
 * TextMetrics in the cell's font. A number takes the first of its shown forms that fits, or else a
 * row of # signs. Text is split at line feeds and then broken between words, or inside a word too
 * wide for the box. A format's fill character is repeated into whatever room its text leaves.
 */
#include "spreadsheet/layout/celltext.h"

#include "base/text.h"

namespace penmoor::picture {

namespace {

int repeatCount(std::string_view unit, int room, const CellFont& font, const TextMetrics& metrics)
{
    // Only whole copies count: room 30 with a 7-pixel unit gives 4. An empty or zero-width unit,
    // or no room, gives 0, which also avoids dividing by zero.
    const int unitWidth = unit.empty() ? 0 : metrics.width(font, unit);
    return unitWidth > 0 && room > 0 ? room / unitWidth : 0;
}

std::string repeated(std::string_view unit, int count)
{
    std::string out;
    for (int k = 0; k < count; ++k) {
        out += unit;
    }
    return out;
}

// Appends one paragraph (no line feeds), broken between words, and inside over-long words.
void wrapParagraph(std::string_view paragraph, const CellFont& font, int boxWidth, const TextMetrics& metrics,
    std::vector<std::string>& lines)
{
    std::string line;
    auto flushWord = [&](std::string_view word) {
        // The first word of a line is taken even when it is too wide, so every word lands on some
        // line and the loop below splits it.
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (line.empty() || metrics.width(font, candidate) <= boxWidth) {
            line = std::move(candidate);
        } else {
            lines.push_back(std::move(line));
            line = std::string(word);
        }
        // A word wider than the box breaks between characters.
        while (metrics.width(font, line) > boxWidth && characterLength(line, 0) < line.size()) {
            std::size_t cut = characterLength(line, 0);
            while (cut < line.size()) {
                const std::size_t next = cut + characterLength(line, cut);
                if (metrics.width(font, std::string_view(line).substr(0, next)) > boxWidth) {
                    break;
                }
                cut = next;
            }
            // When the whole line fits by this measure, no cut is needed and the loop ends.
            if (cut >= line.size()) {
                break;
            }
            lines.push_back(line.substr(0, cut));
            line.erase(0, cut);
        }
    };
    std::size_t start = 0;
    while (start <= paragraph.size()) {
        const std::size_t space = paragraph.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? paragraph.size() : space;
        // Consecutive spaces give empty words, which are skipped, so runs of spaces collapse to
        // one and spaces at either end vanish.
        if (end > start) {
            flushWord(paragraph.substr(start, end - start));
        }
        if (space == std::string_view::npos) {
            break;
        }
        start = space + 1;
    }
    // The last line is added even when empty, so an empty paragraph still takes one line.
    lines.push_back(std::move(line));
}

} // namespace

std::string expandFill(
    const numberformat::ShownForm& form, const CellFont& font, int boxWidth, const TextMetrics& metrics)
{
    if (form.fillOffset == std::string::npos) {
        return form.text;
    }
    // Example: a 60-pixel box, text 32 pixels wide and a 4-pixel fill character give 7 copies,
    // inserted at fillOffset. Text at least as wide as the box gets none.
    const int room = boxWidth - metrics.width(font, form.text);
    std::string text = form.text;
    text.insert(form.fillOffset, repeated(form.fillCharacter, repeatCount(form.fillCharacter, room, font, metrics)));
    return text;
}

std::string fitNumber(
    const numberformat::ShownValue& shown, const CellFont& font, int boxWidth, const TextMetrics& metrics)
{
    // Forms are tried in the order given. Fit is judged on the text before the fill is spread.
    for (const numberformat::ShownForm& form : shown.forms) {
        if (metrics.width(font, form.text) <= boxWidth) {
            return expandFill(form, font, boxWidth, metrics);
        }
    }
    // When no form fits, the box gets as many # signs as it holds, possibly none.
    return repeated("#", repeatCount("#", boxWidth, font, metrics));
}

std::vector<std::string> wrapText(std::string_view text, const CellFont& font, int boxWidth, const TextMetrics& metrics)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        // Each line feed ends a paragraph, so a trailing feed yields a final empty line and empty
        // text yields one empty line.
        const std::size_t feed = text.find('\n', start);
        std::string_view paragraph
            = text.substr(start, feed == std::string_view::npos ? std::string_view::npos : feed - start);
        // A carriage return before the feed is dropped, so CRLF text breaks like LF text.
        if (!paragraph.empty() && paragraph.back() == '\r') {
            paragraph.remove_suffix(1);
        }
        wrapParagraph(paragraph, font, boxWidth, metrics, lines);
        if (feed == std::string_view::npos) {
            break;
        }
        start = feed + 1;
    }
    return lines;
}

} // namespace penmoor::picture
