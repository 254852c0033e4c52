#pragma once

#include "spreadsheet/xls/biffrecords.h"
#include "spreadsheet/xls/globalsrecords.h"
#include "spreadsheet/xls/recordwriter.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The records of a worksheet's frozen panes and conditional formats. Rows and columns are
// 0-based as in the file.
namespace penmoor::xls {

// PANE 0x0041, after WINDOW2 with its frozen flags: how many columns and rows stay in view, the
// first row and column shown beside them, and the pane that holds the active cell.
struct PaneRecord {
    int columns = 0;
    int rows = 0;
    int topRow = 0;
    int leftColumn = 0;
    std::uint8_t activePane = biff::kPaneTopLeft;
};
void writePane(RecordWriter& writer, const PaneRecord& pane);
PaneRecord parsePane(std::span<const std::uint8_t> body);

// CONDFMT 0x01B0 with one CF 0x01B1: the cells whose value compares with a number as asked
// show a font colour. The comparison is the file's code, 3 (equal) to 8 (less or equal).
struct CellValueCondition {
    std::vector<CellArea> areas;
    std::uint8_t comparison = 6;
    double operand = 0;
    std::uint16_t fontColour = 0; // icv
};
void writeConditionalFormat(RecordWriter& writer, const CellValueCondition& condition, std::uint16_t id);
// The areas of a CONDFMT record.
std::vector<CellArea> parseCondFmt(std::span<const std::uint8_t> body);
// A CF record, when it is a comparison of the cell value with a number that sets the font
// colour; nothing for any other condition, which the reader leaves out.
std::optional<CellValueCondition> parseCf(std::span<const std::uint8_t> body);

} // namespace penmoor::xls
