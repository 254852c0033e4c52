/*
 * Decides whether the program runs in development, letting an environment variable override a
 * marker-file check.
 */
#include "shell/developmentrun.h"

#include "base/fileutils.h"

#include <cstdlib>

namespace penmoor {

bool IsInIDE(const std::filesystem::path& programFolder, const char* variableValue)
{
    if (variableValue) {
        const std::string_view value(variableValue);
        if (value == "1") {
            return true;
        }
        if (value == "0") {
            return false;
        }
    }
    // When the variable is unset, or holds any value but "1" or "0", the marker file decides.
    return FileExists(programFolder / kBuildTreeMarker);
}

bool IsInIDE(const std::filesystem::path& programFolder)
{
    return IsInIDE(programFolder, std::getenv(std::string(kInIdeVariable).c_str()));
}

} // namespace penmoor
