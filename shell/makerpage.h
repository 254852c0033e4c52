#pragma once

#include "base/unitrandom.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace penmoor {

// The user guide, an HTML page shipped in the program's folder: the maker's page and the Help
// key open it.
inline constexpr std::string_view kUserGuideFile = "userguide.html";

std::filesystem::path userGuidePath(const std::filesystem::path& programFolder);

// Opens a page of the file system with the desktop's handler for it (the web browser).
using PageOpener = std::function<void(const std::filesystem::path& page)>;

// True for the one draw in a hundred that opens the maker's page: n = floor(r * 100) + 1
// is 7.
bool isMakerPageDraw(double r);

// At one start in a hundred, on average, opens the maker's page, the user guide.
void OpenMakerPage(const UnitRandom& random, const std::filesystem::path& programFolder, const PageOpener& open);

} // namespace penmoor
