/*
 * Reads the --items file and turns its text into the list of item names, refusing with UsageError
 * and a line number where a name breaks the list's rules. readItemsFile opens the file, reads it
 * whole, hands the text to parseItemList and puts "--items" and the path before any refusal.
 * parseItemList splits the lines, caps their count, finds the first repeated name through
 * ItemIndex, checks each name up to that line, then checks that the system rows appear in their
 * default order. The names are views into the text until the last step copies them.
 */
#include "app/buildtool/itemsfile.h"

#include "app/buildtool/buildrequest.h"
#include "base/text.h"
#include "base/utf8path.h"
#include "model/defaultlist.h"
#include "model/itemindex.h"
#include "model/itemrules.h"
#include "model/templateitem.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace penmoor {

namespace {

// The editor refuses shorter names.
constexpr std::size_t kShortestName = 3;
// The byte order mark is dropped only at the very start of the text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

UsageError lineProblem(std::size_t line, const std::string& problem)
{
    return UsageError("line " + std::to_string(line) + ": " + problem + ".");
}

// The lines as views of content.
std::vector<std::string_view> splitLines(std::string_view content)
{
    // The mark is removed once; a second mark stays part of the first name.
    if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        content.remove_prefix(kByteOrderMark.size());
    }
    std::vector<std::string_view> lines;
    lines.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
    // Empty text gives no lines, and a final line break adds none because the loop stops when
    // nothing is left: "a\r\nb\n" gives "a" and "b", while "a\n\nb" gives three lines, the middle
    // one empty.
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        // A CR is dropped only before an LF, so a last line "a\r" keeps it and checkName refuses
        // it as a control character.
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    }
    return lines;
}

void checkName(std::string_view name, std::size_t line)
{
    if (!isValidUtf8(name)) {
        throw lineProblem(line, "the text is not UTF-8");
    }
    // The order of checks picks the message: a name that is both blank and short is reported as
    // blank. Tab is the one control character allowed.
    if (std::any_of(
            name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; })) {
        throw lineProblem(line, "the name holds a control character");
    }
    if (name.find_first_not_of(" \t") == std::string_view::npos) {
        throw lineProblem(line, "the name is empty or blank");
    }
    if (name.size() > kLongestCellText) {
        throw lineProblem(line, "the name is longer than a cell can hold");
    }
    // Measured in bytes, like the cell limit above.
    if (name.size() < kShortestName) {
        throw lineProblem(line, "the name " + inQuotes(name) + " is shorter than 3 characters");
    }
}

// The system rows, in the order of the default list.
std::vector<std::string_view> systemRowsInDefaultOrder()
{
    std::vector<std::string_view> rows;
    std::copy_if(kDefaultItemNames.begin(), kDefaultItemNames.end(), std::back_inserter(rows),
        [](std::string_view name) { return IsSystemItem(name); });
    return rows;
}

void checkSystemRows(const std::vector<std::string_view>& names)
{
    std::size_t previousLine = 0;
    std::string_view previousRow;
    // std::find compares exactly, so a system row written in other letter case counts as missing.
    for (const std::string_view row : systemRowsInDefaultOrder()) {
        const auto found = std::find(names.begin(), names.end(), row);
        if (found == names.end()) {
            throw UsageError("the system row " + inQuotes(row) + " is missing; it must be written exactly so.");
        }
        const auto line = static_cast<std::size_t>(found - names.begin()) + 1;
        if (line < previousLine) {
            throw lineProblem(line,
                "the system row " + inQuotes(row) + " must come after " + inQuotes(previousRow) + " (line "
                    + std::to_string(previousLine) + ")");
        }
        previousLine = line;
        previousRow = row;
    }
}

// Read in blocks into room for the size the file has now, so that a regular file takes one
// allocation and a pipe is read to its end all the same.
std::string wholeContent(std::istream& in, const std::filesystem::path& path)
{
    std::error_code status;
    // A pipe or other file with no size fails here; only the reserve is skipped.
    const std::uintmax_t size = std::filesystem::file_size(path, status);
    std::string content;
    if (!status) {
        content.reserve(static_cast<std::size_t>(size));
    }
    std::array<char, 65536> block;
    // read fails on a partly filled last block, yet gcount still holds its bytes, so they are
    // appended; the loop ends when a read yields none.
    while (in.read(block.data(), block.size()) || in.gcount() > 0) {
        content.append(block.data(), static_cast<std::size_t>(in.gcount()));
    }
    return content;
}

} // namespace

std::vector<std::string> parseItemList(std::string_view content)
{
    std::vector<std::string_view> lines = splitLines(content);
    // Counted before any name is checked, so an over-long list is refused whatever its names.
    if (lines.size() > static_cast<std::size_t>(kMaximumItemCount)) {
        throw UsageError("there are " + std::to_string(lines.size()) + " names; the list holds at most "
            + std::to_string(kMaximumItemCount) + ".");
    }
    ItemIndex index;
    index.rebuild(std::move(lines));
    const std::vector<std::string_view>& names = index.names();
    // Line by line, a name is checked before it is compared with the earlier ones.
    const auto repeat = static_cast<std::size_t>(index.firstRepeat());
    const std::size_t checkedLines = repeat == 0 ? names.size() : repeat;
    for (std::size_t line = 1; line <= checkedLines; ++line) {
        checkName(names[line - 1], line);
    }
    if (repeat != 0) {
        const std::string_view name = names[repeat - 1];
        const auto earlier = static_cast<std::size_t>(index.positions(name).front());
        throw lineProblem(repeat,
            "the name " + inQuotes(name) + " matches " + inQuotes(names[earlier - 1]) + " on line "
                + std::to_string(earlier));
    }
    checkSystemRows(names);
    // The views point into content, which the caller owns; the strings copy them out.
    return { names.begin(), names.end() };
}

std::vector<std::string> readItemsFile(const std::filesystem::path& path)
{
    const std::string shown = "--items " + inQuotes(utf8Text(path)) + ": ";
    std::error_code status;
    // The error_code form keeps a path that does not exist from raising here; opening it then
    // fails below.
    if (std::filesystem::is_directory(path, status)) {
        throw UsageError(shown + "that is a folder, not a file.");
    }
    // Cleared so that strerror shows the reason the opening sets, with EIO when it sets none.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw UsageError(shown + "the file cannot be read: " + std::strerror(errno != 0 ? errno : EIO) + ".");
    }
    const std::string content = wholeContent(in, path);
    try {
        return parseItemList(content);
    } catch (const UsageError& problem) {
        throw UsageError(shown + problem.what());
    }
}

} // namespace penmoor
