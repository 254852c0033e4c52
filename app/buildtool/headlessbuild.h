#pragma once

#include "app/buildtool/buildrequest.h"
#include "automation/contract/application.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace penmoor {

// Turns a picture into the bytes of a PNG file.
using PngEncoder = std::function<std::vector<std::uint8_t>(const xl::Picture&)>;

// Builds the workbook of the request as "Start Creating Template" does, with the same item
// list, sheet builder, spreadsheet application and save, but stops at the first failure. The
// workbook is saved under a temporary name in the output folder, and the picture (taken from
// the saved workbook reopened, as the preview shows it) written under one beside its target;
// only when both are complete are they moved to their own names, the workbook first. So after
// a failure no new file stands under either name and a file that was there is left as it was
// (where the file system cannot keep a second link to the earlier workbook, a picture that
// cannot take its name last leaves the new workbook). Raises std::exception with the error
// text. encodePng is used only when a picture is asked for. A request passed by std::move
// hands its item names over instead of having them copied.
void runHeadlessBuild(BuildRequest request, xl::ApplicationFactory& spreadsheets, const PngEncoder& encodePng);

} // namespace penmoor
