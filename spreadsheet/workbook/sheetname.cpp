/*
 * Checks proposed sheet names and compares them. checkSheetNameRules tests, in order, for an empty
 * name, invalid UTF-8, excess length, forbidden or control characters and edge apostrophes. At the
 * first rule the name breaks, it throws xl::Error with a message that quotes the name.
 */
#include "spreadsheet/workbook/sheetname.h"

#include "automation/contract/error.h"
#include "base/text.h"

#include <algorithm>
#include <string>

namespace penmoor::engine {

namespace {

constexpr std::size_t kMaxSheetNameLength = 31; // in UTF-16 units, as the .xls sheet record stores it
constexpr std::string_view kForbiddenCharacters = ":\\/?*[]";

} // namespace

void checkSheetNameRules(std::string_view name)
{
    const std::string quoted = std::string("\"").append(name).append("\"");
    if (name.empty()) {
        throw xl::Error("A sheet name cannot be empty.");
    }
    if (!isValidUtf8(name)) {
        throw xl::Error("The sheet name " + quoted + " is not valid UTF-8 text.");
    }
    // Length is counted in UTF-16 units, so a character outside the Basic Multilingual Plane
    // counts as two: 16 such characters make 32 units and fail.
    if (utf16Length(name) > kMaxSheetNameLength) {
        throw xl::Error("The sheet name " + quoted + " is longer than 31 characters.");
    }
    // The scan goes byte by byte; every byte of a multi-byte UTF-8 sequence is 0x80 or above, so
    // such bytes never match the forbidden set or the control test.
    const auto forbidden = std::find_if(name.begin(), name.end(), [](char c) {
        return kForbiddenCharacters.find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 0x20;
    });
    if (forbidden != name.end()) {
        throw xl::Error("The sheet name " + quoted
            + " contains a character that sheet names cannot contain (: \\ / ? * [ ] or a control character).");
    }
    // front() and back() are only reached for a non-empty name, which the first check guarantees.
    if (name.front() == '\'' || name.back() == '\'') {
        throw xl::Error("The sheet name " + quoted + " cannot begin or end with an apostrophe.");
    }
}

bool sameSheetName(std::string_view a, std::string_view b)
{
    return equalsFoldingCase(a, b);
}

} // namespace penmoor::engine
