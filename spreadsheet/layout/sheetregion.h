#pragma once

#include "automation/contract/value.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace penmoor::picture {

// A block of a worksheet as the picture needs it, in plain values: sizes, the palette, the
// cells' formats as runs and the values that are not empty. Rows and columns count from 0 at the
// block's top-left cell. The workbook adapter fills it; tests build it by hand.

inline constexpr int kAutomaticColor = 0; // colour index of automatic fonts and borders
inline constexpr int kNoFill = 0;

enum class HorizontalAlignment { General, Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };
enum class BorderWeight { None, Hairline, Thin, Medium, Thick };

struct CellFont {
    std::string name = "Arial";
    double sizePoints = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    friend bool operator==(const CellFont&, const CellFont&) = default;
};

struct Edge {
    BorderWeight weight = BorderWeight::None;
    int colorIndex = kAutomaticColor; // 1 to 56, or kAutomaticColor

    bool isSet() const { return weight != BorderWeight::None; }
    friend bool operator==(const Edge&, const Edge&) = default;
};

struct CellFormat {
    CellFont font;
    int fontColorIndex = kAutomaticColor;
    std::string numberFormat = "General";
    int fillColorIndex = kNoFill; // 1 to 56, or kNoFill
    Edge left;
    Edge top;
    Edge right;
    Edge bottom;
    HorizontalAlignment horizontal = HorizontalAlignment::General;
    VerticalAlignment vertical = VerticalAlignment::Bottom;
    bool wrap = false;

    friend bool operator==(const CellFormat&, const CellFormat&) = default;
};

struct CellValue {
    int row = 0;
    int column = 0;
    xl::Value value;
    // The font colour a conditional format gives this value, over the format's own colours.
    std::optional<int> conditionColorIndex;
};

struct CellBlock {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    bool contains(int row, int column) const
    {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
};

// Cells of one row from firstColumn up to the next run's first column (or the row's end) that
// share the format formatId.
struct FormatRun {
    int firstColumn = 0;
    std::uint32_t formatId = 0;

    friend bool operator==(const FormatRun&, const FormatRun&) = default;
};

struct SheetRegion {
    std::vector<double> columnWidths; // characters of the standard font
    std::vector<double> rowHeights; // points
    std::array<std::uint32_t, 56> palette {}; // entry k-1 is colour k, red + 256 * green + 65536 * blue
    std::vector<CellFormat> formats { CellFormat {} }; // the format table; entry 0 is the default
    // The formats of each row as runs, so that a row costs its changes of look rather than its
    // cells; cells before a row's first run, and rows beyond the vector, have the default.
    std::vector<std::vector<FormatRun>> formatRuns;
    std::vector<CellValue> values; // cells that hold a value, row by row and left to right
    std::vector<CellBlock> merges; // merged areas, each shown as one cell
    bool showGridlines = true;

    int rowCount() const { return static_cast<int>(rowHeights.size()); }
    int columnCount() const { return static_cast<int>(columnWidths.size()); }
    std::uint32_t formatIdAt(int row, int column) const;
    const CellFormat& formatAt(int row, int column) const { return formats[formatIdAt(row, column)]; }
    // Gives one cell a format, splitting and joining the row's runs; cheapest left to right.
    void setFormatId(int row, int column, std::uint32_t formatId);
};

} // namespace penmoor::picture
