#pragma once

#include "spreadsheet/layout/textmetrics.h"
#include "spreadsheet/numberformat/numberformat.h"

#include <string>
#include <string_view>
#include <vector>

namespace penmoor::picture {

// The text of one form with its repeated fill character spread over the box ("*-" formats).
std::string expandFill(
    const numberformat::ShownForm& form, const CellFont& font, int boxWidth, const TextMetrics& metrics);

// The one line a number shows in a box: the first of its forms that fits, or as many "#" signs as
// fit when none does, as the spreadsheet application shows a number too wide for its column.
std::string fitNumber(
    const numberformat::ShownValue& shown, const CellFont& font, int boxWidth, const TextMetrics& metrics);

// Text broken into lines no wider than the box: at line feeds, between words, and inside a word
// that is wider than the box on its own.
std::vector<std::string> wrapText(
    std::string_view text, const CellFont& font, int boxWidth, const TextMetrics& metrics);

} // namespace penmoor::picture
