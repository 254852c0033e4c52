#include "spreadsheet/xlsx/creationtime.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace penmoor::xlsx {

std::time_t documentCreationTime()
{
    std::time_t seconds = PENMOOR_BUILD_EPOCH;
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        const std::string_view text(epoch);
        long long value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc {} && end == text.data() + text.size() && value >= 0) {
            seconds = static_cast<std::time_t>(value);
        }
    }
    // libxlsxwriter takes 0 for "now"; one second later is the closest time it keeps.
    return seconds == 0 ? 1 : seconds;
}

} // namespace penmoor::xlsx
