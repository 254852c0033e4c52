#pragma once

#include <filesystem>

namespace penmoor {

// Opens a page of the file system with the desktop's handler for it (the web browser for an
// HTML page).
void openPageOnDesktop(const std::filesystem::path& page);

} // namespace penmoor
