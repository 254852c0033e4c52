#pragma once

#include "automation/contract/application.h"

#include <filesystem>

namespace penmoor {

// Writes the workbook file source anew as target in another file format: opens it in a new
// instance, saves it there with SaveAs (which replaces target only once the new file is
// complete), then closes it and quits the instance, also when the save fails.
void SaveWorkbookAs(xl::ApplicationFactory& factory, const std::filesystem::path& source,
    const std::filesystem::path& target, xl::FileFormat format);

} // namespace penmoor
