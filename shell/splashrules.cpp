/*
 * Decides whether the splash window is shown and which picture it uses. The show decision reads
 * the stored "ShowAgain" text through a lenient number reader that trims spaces and tabs and turns
 * anything it cannot read, or any value that is not finite, into 0. The picture is the file with
 * the smallest name among the regular, non-dot files of the splash folder, and an error while
 * listing the folder simply ends the search.
 */
#include "shell/splashrules.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace penmoor {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The number a stored text holds, surrounded blanks allowed; "0" for anything else.
double storedNumber(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text must be one number: "1 " reads as 1, but "1x" stops early and counts
    // as 0.
    if (error != std::errc {} || end != text.data() + text.size() || !std::isfinite(value)) {
        return 0;
    }
    return value;
}

} // namespace

bool isSplashWanted(const SettingsStore& settings)
{
    // A stored "1" hides the splash, while "", "abc" or "inf" all read as 0 and show it.
    return storedNumber(settings.read(kShowAgainKey, "0")) == 0;
}

std::filesystem::path splashPicturePath(const std::filesystem::path& programFolder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(programFolder / kSplashFolder, error);
    std::filesystem::path first;
    // A folder that cannot be listed simply yields no picture.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path name = entries->path().filename();
        std::error_code statusError;
        // is_regular_file with an error code returns false when the status cannot be read, so such
        // entries are skipped instead of throwing.
        if (name.native().front() == '.' || !entries->is_regular_file(statusError)) {
            continue;
        }
        // Names compare as paths, so "a.png" wins over "b.jpg" whatever order the folder lists
        // them in.
        if (first.empty() || name < first.filename()) {
            first = entries->path();
        }
    }
    return first;
}

} // namespace penmoor
