/*
 * Converts between A1-style address text and Regions. parsePart reads one side of a colon into an
 * optional column and row, capping large values. parseShownAddress turns one or two parts into a
 * cell, a block, whole rows or whole columns, checks them against the sheet limits and names the
 * given text in its errors. The row and column parsers first widen a lone "5" or "B" to "5:5" or
 * "B:B", and formatAddress writes a Region back in the matching form.
 */
#include "spreadsheet/workbook/address.h"

#include "automation/contract/error.h"

#include <algorithm>
#include <optional>

namespace penmoor::engine {

namespace {

// One side of an address: column letters, row digits, or both.
struct AddressPart {
    std::optional<long long> column;
    std::optional<long long> row;
};

// Large enough to tell "outside the sheet" from any real index without overflowing.
constexpr long long kSaturated = 1'000'000'000;

[[noreturn]] void throwMalformed(std::string_view address)
{
    throw xl::Error("The address \"" + std::string(address)
        + "\" is not a valid cell, block, row or column address (such as C5, B4:P51, 1:1 or A:A).");
}

[[noreturn]] void throwOutside(std::string_view address)
{
    throw xl::Error(
        "The address \"" + std::string(address) + "\" is outside the sheet (columns A to IV, rows 1 to 65536).");
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<AddressPart> parsePart(std::string_view text)
{
    AddressPart part;
    std::size_t i = 0;
    const auto eat = [&](char c) {
        if (i < text.size() && text[i] == c) {
            ++i;
            return true;
        }
        return false;
    };

    eat('$');
    const std::size_t lettersStart = i;
    long long column = 0;
    while (i < text.size() && isLetter(text[i])) {
        // Clearing bit 0x20 makes a lower-case ASCII letter upper case, so 'c' and 'C' both give
        // 3.
        const int letter = (text[i] & ~0x20) - 'A' + 1;
        // For "AB" the value is 1, then 1*26+2 = 28; once it reaches kSaturated it stays there, so
        // a long run of letters cannot overflow and still falls outside the sheet.
        column = column >= kSaturated ? kSaturated : column * 26 + letter;
        ++i;
    }
    if (i > lettersStart) {
        part.column = column;
    }

    // A "$" between letters and digits belongs to the row and needs both sides.
    const bool rowDollar = part.column && eat('$');
    const std::size_t digitsStart = i;
    long long row = 0;
    while (i < text.size() && isDigit(text[i])) {
        row = row >= kSaturated ? kSaturated : row * 10 + (text[i] - '0');
        ++i;
    }
    if (i > digitsStart) {
        part.row = row;
    } else if (rowDollar) {
        return std::nullopt;
    }

    // Leftover characters are rejected, and so is text with neither letters nor digits, such as
    // "$".
    if (i != text.size() || (!part.column && !part.row)) {
        return std::nullopt;
    }
    return part;
}

bool columnOnSheet(long long column)
{
    return column >= 1 && column <= kMaxColumns;
}
bool rowOnSheet(long long row)
{
    return row >= 1 && row <= kMaxRows;
}

} // namespace

std::string columnLetters(int column)
{
    std::string letters;
    while (column > 0) {
        // For 28: 27 % 26 = 1 gives 'B' and 27 / 26 = 1 follows; then 0 gives 'A', so the result
        // is "AB". Zero or a negative column gives an empty string.
        const int digit = (column - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

namespace {

// Parses `address`, naming `shown` in the error texts.
Region parseShownAddress(std::string_view address, std::string_view shown)
{
    // Without a colon, substr(0, npos) takes the whole text.
    const std::size_t colon = address.find(':');
    const std::string_view firstText = address.substr(0, colon);
    const std::optional<AddressPart> first = parsePart(firstText);
    if (!first) {
        throwMalformed(shown);
    }

    if (colon == std::string_view::npos) {
        // A lone cell; a lone row number or column name is not a range address.
        if (!first->column || !first->row) {
            throwMalformed(shown);
        }
        if (!columnOnSheet(*first->column) || !rowOnSheet(*first->row)) {
            throwOutside(shown);
        }
        const int row = static_cast<int>(*first->row);
        const int column = static_cast<int>(*first->column);
        return Region::cell(row, column);
    }

    const std::optional<AddressPart> second = parsePart(address.substr(colon + 1));
    // Both sides must have the same shape, so "A1:B" and "A:1" are malformed.
    if (!second || first->column.has_value() != second->column.has_value()
        || first->row.has_value() != second->row.has_value()) {
        throwMalformed(shown);
    }

    // Starting from the whole sheet, only the given parts narrow it: "A:C" keeps all rows and
    // "3:5" keeps all columns.
    Region region = Region::wholeSheet();
    if (first->column) {
        if (!columnOnSheet(*first->column) || !columnOnSheet(*second->column)) {
            throwOutside(shown);
        }
        const int a = static_cast<int>(*first->column);
        const int b = static_cast<int>(*second->column);
        // min and max take corners in any order, so "C1:A5" is the same block as "A1:C5".
        region.firstColumn = std::min(a, b);
        region.lastColumn = std::max(a, b);
    }
    if (first->row) {
        if (!rowOnSheet(*first->row) || !rowOnSheet(*second->row)) {
            throwOutside(shown);
        }
        const int a = static_cast<int>(*first->row);
        const int b = static_cast<int>(*second->row);
        region.firstRow = std::min(a, b);
        region.lastRow = std::max(a, b);
    }
    return region;
}

// A lone row number or column name, which stands for that whole row or column.
bool isLonePart(std::string_view address, bool (*isPartCharacter)(char))
{
    std::string_view rest = address;
    if (!rest.empty() && rest.front() == '$') {
        rest.remove_prefix(1);
    }
    return !rest.empty() && std::all_of(rest.begin(), rest.end(), isPartCharacter);
}

} // namespace

Region parseAddress(std::string_view address)
{
    return parseShownAddress(address, address);
}

Region parseRowsAddress(std::string_view address)
{
    // A lone "5" or "$5" is parsed as "5:5" while errors still show the text given; any other
    // address is parsed as it is, and only its rows are kept.
    const Region region = isLonePart(address, isDigit)
        ? parseShownAddress(std::string(address) + ":" + std::string(address), address)
        : parseAddress(address);
    return Region::rows(region.firstRow, region.lastRow);
}

Region parseColumnsAddress(std::string_view address)
{
    const Region region = isLonePart(address, isLetter)
        ? parseShownAddress(std::string(address) + ":" + std::string(address), address)
        : parseAddress(address);
    return Region::columns(region.firstColumn, region.lastColumn);
}

std::string formatAddress(const Region& region, AddressStyle style)
{
    const std::string dollar = style == AddressStyle::Absolute ? "$" : "";
    const auto rowText = [&](int row) { return dollar + std::to_string(row); };
    const auto columnText = [&](int column) { return dollar + columnLetters(column); };

    // The whole-row form is tried first, so the whole sheet is written as rows, "$1:$65536".
    if (region.spansAllColumns()) {
        return rowText(region.firstRow) + ":" + rowText(region.lastRow);
    }
    if (region.spansAllRows()) {
        return columnText(region.firstColumn) + ":" + columnText(region.lastColumn);
    }
    std::string topLeft = columnText(region.firstColumn) + rowText(region.firstRow);
    if (region.isSingleCell()) {
        return topLeft;
    }
    return topLeft + ":" + columnText(region.lastColumn) + rowText(region.lastRow);
}

} // namespace penmoor::engine
