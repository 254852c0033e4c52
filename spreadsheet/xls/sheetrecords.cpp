/*
 * Converts worksheet records between their BIFF bodies and the structs the reader and writer use.
 * Each write function opens a record on the RecordWriter, fills its body through the writer's
 * ByteBuffer in field order and ends it. Each parse function walks a body with a ByteReader in the
 * same order and skips the fields the model does not keep. Parsers raise FormatError for inverted
 * areas and for columns past the sheet's last, and they check counts against the remaining bytes
 * before allocating. The flag constants at the top are shared by each pair of functions.
 */
#include "spreadsheet/xls/sheetrecords.h"

#include "spreadsheet/xls/biffrecords.h"
#include "spreadsheet/xls/biffstrings.h"
#include "spreadsheet/xls/bytereader.h"
#include "spreadsheet/xls/formaterror.h"
#include "spreadsheet/xls/rk.h"

#include <algorithm>

namespace penmoor::xls {

namespace {

// Bits of a ROW record's flags word; the word after it holds the row's XF in its low 12 bits.
constexpr std::uint16_t kRowHidden = 0x0020;
constexpr std::uint16_t kRowCustomHeight = 0x0040;
constexpr std::uint16_t kRowHasFormat = 0x0080;
constexpr std::uint16_t kRowAlwaysSet = 0x0100;
constexpr std::uint16_t kRowXfMask = 0x0FFF;
// The XF written for a row without a format of its own.
constexpr std::uint16_t kDefaultCellXf = 15;

// Bits of a COLINFO options word.
constexpr std::uint16_t kColumnHidden = 0x0001;
constexpr std::uint16_t kColumnUserSet = 0x0002;

// FORMULA flag for a cell that belongs to a shared formula.
constexpr std::uint16_t kFormulaShared = 0x0008;
// Bytes 6 and 7 of a FORMULA result hold this when the other bytes are a type and value rather
// than a double.
constexpr std::uint16_t kNonNumberMark = 0xFFFF;
// Result type bytes; empty text differs from text in that no STRING record follows it.
constexpr std::uint8_t kResultText = 0;
constexpr std::uint8_t kResultBoolean = 1;
constexpr std::uint8_t kResultError = 2;
constexpr std::uint8_t kResultEmptyText = 3;

// Gridlines, headings, zeros and outline symbols shown, default header colour, page breaks view off.
constexpr std::uint16_t kWindow2Shown = 0x00B6;
// The selected and active bits are written together for the chosen sheet.
constexpr std::uint16_t kWindow2Selected = 0x0200;
constexpr std::uint16_t kWindow2Active = 0x0400;
constexpr std::uint16_t kHeaderColourAutomatic = 0x40;
constexpr std::uint16_t kWindow2Frozen = 0x0108; // frozen, and not a split the user can drag

// SETUP flag bits; the portrait bit set means not landscape.
constexpr std::uint16_t kSetupPortrait = 0x0002;
constexpr std::uint16_t kSetupNoPrinterData = 0x0004;
constexpr std::uint16_t kSetupNotes = 0x0020;
constexpr std::uint16_t kSetupNoOrientation = 0x0040;
constexpr std::uint16_t kSetupEndNotes = 0x0200;
// Written in both resolution fields of SETUP.
constexpr std::uint16_t kPrintResolution = 600;

// Automatic page breaks and outline symbols shown.
constexpr std::uint16_t kWsBoolDefault = 0x04C1;
constexpr std::uint16_t kWsBoolFitToPage = 0x0100;

// The six-byte prefix of every cell record: row, column and XF, each as a 16-bit word.
void cellHeader(ByteBuffer& out, const CellHeader& cell)
{
    out.u16(static_cast<std::uint16_t>(cell.row));
    out.u16(static_cast<std::uint16_t>(cell.column));
    out.u16(cell.xf);
}

// An area whose first row or column lies past its last is refused, and the message names what held
// it.
void checkArea(const CellArea& area, const char* what)
{
    if (area.firstRow > area.lastRow || area.firstColumn > area.lastColumn) {
        throw FormatError(std::string(what) + " has an inverted area");
    }
}

} // namespace

// Rows take 32 bits and columns 16, followed by a reserved zero word.
void writeDimensions(RecordWriter& writer, int firstRow, int endRow, int firstColumn, int endColumn)
{
    writer.begin(biff::kDimensions);
    writer.out().u32(static_cast<std::uint32_t>(firstRow));
    writer.out().u32(static_cast<std::uint32_t>(endRow));
    writer.out().u16(static_cast<std::uint16_t>(firstColumn));
    writer.out().u16(static_cast<std::uint16_t>(endColumn));
    writer.out().u16(0);
    writer.end();
}

// The always-set bit is in every ROW written; the XF is masked to 12 bits, and a row without a
// format gets kDefaultCellXf with the has-format bit clear.
void writeRow(RecordWriter& writer, const RowRecord& row)
{
    writer.begin(biff::kRow);
    ByteBuffer& out = writer.out();
    out.u16(static_cast<std::uint16_t>(row.row));
    out.u16(static_cast<std::uint16_t>(row.firstColumn));
    out.u16(static_cast<std::uint16_t>(row.endColumn));
    out.u16(row.heightTwips);
    out.u32(0);
    out.u16(static_cast<std::uint16_t>(kRowAlwaysSet | (row.hidden ? kRowHidden : 0)
        | (row.customHeight ? kRowCustomHeight : 0) | (row.xf ? kRowHasFormat : 0)));
    out.u16(row.xf ? static_cast<std::uint16_t>(*row.xf & kRowXfMask) : kDefaultCellXf);
    writer.end();
}

RowRecord parseRow(std::span<const std::uint8_t> body)
{
    ByteReader in(body, "a ROW record");
    RowRecord row;
    row.row = in.u16();
    row.firstColumn = in.u16();
    row.endColumn = in.u16();
    // The top bit of the height word is not part of the height: 0x80FF reads as 255 twips.
    row.heightTwips = in.u16() & 0x7FFF;
    in.skip(4);
    const std::uint16_t flags = in.u16();
    // The XF word is read in every case but kept only when the has-format bit is set.
    const std::uint16_t xf = in.u16() & kRowXfMask;
    row.hidden = (flags & kRowHidden) != 0;
    row.customHeight = (flags & kRowCustomHeight) != 0;
    if (flags & kRowHasFormat) {
        row.xf = xf;
    }
    return row;
}

// The options word carries only the hidden and user-set bits, and a zero word ends the body.
void writeColInfo(RecordWriter& writer, const ColInfoRecord& columns)
{
    writer.begin(biff::kColInfo);
    ByteBuffer& out = writer.out();
    out.u16(static_cast<std::uint16_t>(columns.firstColumn));
    out.u16(static_cast<std::uint16_t>(columns.lastColumn));
    out.u16(columns.width);
    out.u16(columns.xf);
    out.u16(static_cast<std::uint16_t>((columns.hidden ? kColumnHidden : 0) | (columns.userSet ? kColumnUserSet : 0)));
    out.u16(0);
    writer.end();
}

ColInfoRecord parseColInfo(std::span<const std::uint8_t> body)
{
    ByteReader in(body, "a COLINFO record");
    ColInfoRecord columns;
    columns.firstColumn = in.u16();
    columns.lastColumn = in.u16();
    columns.width = in.u16();
    columns.xf = in.u16();
    const std::uint16_t flags = in.u16();
    columns.hidden = (flags & kColumnHidden) != 0;
    columns.userSet = (flags & kColumnUserSet) != 0;
    // Some writers let the last column run one past the sheet; the sheet ends there anyway.
    columns.lastColumn = std::min(columns.lastColumn, biff::kMaxColumns - 1);
    if (columns.firstColumn > columns.lastColumn) {
        throw FormatError("a COLINFO record has an inverted column range");
    }
    return columns;
}

// Only the column is checked here; how far down a row may go is left to the reader's row budget.
CellHeader parseCellHeader(std::span<const std::uint8_t> body)
{
    ByteReader in(body, "a cell record");
    CellHeader cell;
    cell.row = in.u16();
    cell.column = in.u16();
    cell.xf = in.u16();
    if (cell.column >= biff::kMaxColumns) {
        throw FormatError("a cell lies beyond column IV");
    }
    return cell;
}

void writeBlank(RecordWriter& writer, const CellHeader& cell)
{
    writer.begin(biff::kBlank);
    cellHeader(writer.out(), cell);
    writer.end();
}

// The body is four bytes of row and first column, two per XF, then the last column, first + n − 1:
// three XFs from column 4 end at column 6.
void writeMulBlank(RecordWriter& writer, int row, int firstColumn, std::span<const std::uint16_t> xfs)
{
    writer.begin(biff::kMulBlank);
    ByteBuffer& out = writer.out();
    out.u16(static_cast<std::uint16_t>(row));
    out.u16(static_cast<std::uint16_t>(firstColumn));
    out.u16s(xfs);
    out.u16(static_cast<std::uint16_t>(firstColumn + static_cast<int>(xfs.size()) - 1));
    writer.end();
}

// A value encodeRk can hold goes out as an RK record with a 4-byte value; any other as NUMBER with
// the full 8-byte double.
void writeNumber(RecordWriter& writer, const CellHeader& cell, double value)
{
    if (const auto rk = encodeRk(value)) {
        writer.begin(biff::kRk);
        cellHeader(writer.out(), cell);
        writer.out().u32(*rk);
    } else {
        writer.begin(biff::kNumber);
        cellHeader(writer.out(), cell);
        writer.out().f64(value);
    }
    writer.end();
}

void writeLabelSst(RecordWriter& writer, const CellHeader& cell, std::uint32_t stringIndex)
{
    writer.begin(biff::kLabelSst);
    cellHeader(writer.out(), cell);
    writer.out().u32(stringIndex);
    writer.end();
}

// A nonzero second byte marks the value as an error code, which readBoolErr reads back.
void writeBoolErr(RecordWriter& writer, const CellHeader& cell, std::uint8_t value, bool isError)
{
    writer.begin(biff::kBoolErr);
    cellHeader(writer.out(), cell);
    writer.out().u8(value);
    writer.out().u8(isError ? 1 : 0);
    writer.end();
}

void writeFormula(
    RecordWriter& writer, const CellHeader& cell, const CachedResult& result, std::span<const std::uint8_t> tokens)
{
    writer.begin(biff::kFormula);
    ByteBuffer& out = writer.out();
    cellHeader(out, cell);
    // A result other than a number: a type byte, its value, and 0xFFFF where a double's top
    // bytes would be (a pattern no finite double has).
    auto special = [&](std::uint8_t type, std::uint8_t value) {
        out.u8(type);
        out.u8(0);
        out.u8(value);
        out.u8(0);
        out.u16(0);
        out.u16(kNonNumberMark);
    };
    // Kept to decide, after the FORMULA record ends, whether a STRING record must follow.
    const CachedText* text = std::get_if<CachedText>(&result);
    if (const double* number = std::get_if<double>(&result)) {
        out.f64(*number);
    } else if (text) {
        // Empty text uses its own type and needs no STRING record.
        special(text->text.empty() ? kResultEmptyText : kResultText, 0);
    } else if (const bool* flag = std::get_if<bool>(&result)) {
        special(kResultBoolean, *flag ? 1 : 0);
    } else {
        special(kResultError, std::get<CachedError>(result).code);
    }
    out.u16(0); // no flags: calculated on demand, not shared
    out.u32(0);
    // The fixed part of the body is 22 bytes: 6 of cell header, 8 of result, 2 of flags, 4
    // reserved and 2 of token length, so the tokens may take what is left of the largest body.
    if (tokens.size() > biff::kMaxRecordBody - 22) {
        throw WriteError("a formula is too long for the format");
    }
    out.u16(static_cast<std::uint16_t>(tokens.size()));
    out.append(tokens);
    writer.end();
    // Non-empty text follows in a STRING record, which ContinuedStringWriter may continue across
    // records when it is long.
    if (text && !text->text.empty()) {
        ContinuedStringWriter string(writer, biff::kString);
        string.add(text->text);
        string.finish();
    }
}

FormulaRecord parseFormula(std::span<const std::uint8_t> body)
{
    FormulaRecord formula;
    // parseCellHeader validates the column; the body is then read again from byte 6.
    formula.cell = parseCellHeader(body);
    ByteReader in(body, "a FORMULA record");
    in.skip(6);
    const auto value = in.bytes(8);
    // The marker in bytes 6 and 7 tells a typed result from a double; only text sets textFollows,
    // so the reader expects a STRING record after it.
    if (loadU16(value.data() + 6) == kNonNumberMark) {
        switch (value[0]) {
        case kResultText:
            formula.result = CachedText {};
            formula.textFollows = true;
            break;
        case kResultBoolean:
            formula.result = value[2] != 0;
            break;
        case kResultError:
            formula.result = CachedError { value[2] };
            break;
        case kResultEmptyText:
            formula.result = CachedText {};
            break;
        default:
            // Any other type byte refuses the file.
            throw FormatError("a formula has a cached result of unknown type " + std::to_string(value[0]));
        }
    } else {
        ByteReader number(value, "a formula result");
        formula.result = number.f64();
    }
    // The shared flag is read, and the next four bytes are skipped before the token length.
    formula.shared = (in.u16() & kFormulaShared) != 0;
    in.u32();
    const std::size_t length = in.u16();
    // The tokens remain a span into the body.
    formula.tokens = in.bytes(length);
    return formula;
}

// Areas go out in records of at most kMaxMergedAreasPerRecord each; an empty list writes no
// record.
void writeMergedCells(RecordWriter& writer, std::span<const CellArea> areas)
{
    while (!areas.empty()) {
        const auto part = areas.first(std::min(areas.size(), biff::kMaxMergedAreasPerRecord));
        writer.begin(biff::kMergedCells);
        writer.out().u16(static_cast<std::uint16_t>(part.size()));
        for (const CellArea& area : part) {
            writeCellArea(writer.out(), area);
        }
        writer.end();
        areas = areas.subspan(part.size());
    }
}

std::vector<CellArea> parseMergedCells(std::span<const std::uint8_t> body)
{
    ByteReader in(body, "a MERGEDCELLS record");
    const std::size_t count = in.u16();
    // Each area takes 8 bytes; checking the count against what remains before the vector is made
    // keeps a large count from allocating past the body.
    if (count * 8 > in.remaining()) {
        throw FormatError("a MERGEDCELLS record is cut short");
    }
    std::vector<CellArea> areas(count);
    for (CellArea& area : areas) {
        area = readCellArea(in);
        checkArea(area, "a merged area");
        // Only the last column is bounded here; rows are not checked.
        if (area.lastColumn >= biff::kMaxColumns) {
            throw FormatError("a merged area lies beyond column IV");
        }
    }
    return areas;
}

// The view fields after the flags are written at their defaults.
void writeWindow2(RecordWriter& writer, bool selected, bool frozen)
{
    writer.begin(biff::kWindow2);
    ByteBuffer& out = writer.out();
    out.u16(static_cast<std::uint16_t>(
        kWindow2Shown | (selected ? kWindow2Selected | kWindow2Active : 0) | (frozen ? kWindow2Frozen : 0)));
    out.u16(0); // top row
    out.u16(0); // left column
    out.u16(kHeaderColourAutomatic);
    out.u16(0);
    out.u16(0); // zoom in page break preview: default
    out.u16(0); // zoom in normal view: default (100%)
    out.u32(0);
    writer.end();
}

// Each area takes 6 bytes, rows as 16-bit words and columns as single bytes, as parseSelection
// reads them.
void writeSelection(RecordWriter& writer, int activeRow, int activeColumn, std::span<const CellArea> areas,
    std::uint16_t activeArea, std::uint8_t pane)
{
    writer.begin(biff::kSelection);
    ByteBuffer& out = writer.out();
    out.u8(pane);
    out.u16(static_cast<std::uint16_t>(activeRow));
    out.u16(static_cast<std::uint16_t>(activeColumn));
    out.u16(activeArea);
    out.u16(static_cast<std::uint16_t>(areas.size()));
    for (const CellArea& area : areas) {
        out.u16(static_cast<std::uint16_t>(area.firstRow));
        out.u16(static_cast<std::uint16_t>(area.lastRow));
        out.u8(static_cast<std::uint8_t>(area.firstColumn));
        out.u8(static_cast<std::uint8_t>(area.lastColumn));
    }
    writer.end();
}

SelectionRecord parseSelection(std::span<const std::uint8_t> body)
{
    ByteReader in(body, "a SELECTION record");
    SelectionRecord selection;
    selection.pane = in.u8();
    selection.activeRow = in.u16();
    selection.activeColumn = in.u16();
    selection.activeArea = in.u16();
    const std::size_t count = in.u16();
    // Each area takes 6 bytes; the count is checked against the remaining bytes before the loop
    // reads any.
    if (count * 6 > in.remaining()) {
        throw FormatError("a SELECTION record is cut short");
    }
    for (std::size_t i = 0; i < count; ++i) {
        CellArea area;
        area.firstRow = in.u16();
        area.lastRow = in.u16();
        area.firstColumn = in.u8();
        area.lastColumn = in.u8();
        checkArea(area, "the selection");
        selection.areas.push_back(area);
    }
    return selection;
}

void writeSetup(RecordWriter& writer, const SetupRecord& setup)
{
    writer.begin(biff::kSetup);
    ByteBuffer& out = writer.out();
    out.u16(setup.paperSize);
    out.u16(setup.scale);
    out.u16(1); // first page number
    out.u16(setup.fitWidth);
    out.u16(setup.fitHeight);
    // The end-notes bit goes out only with the notes bit, so notesAtEnd alone sets nothing.
    out.u16(static_cast<std::uint16_t>((setup.landscape ? 0 : kSetupPortrait) | (setup.printNotes ? kSetupNotes : 0)
        | (setup.printNotes && setup.notesAtEnd ? kSetupEndNotes : 0)));
    out.u16(kPrintResolution);
    out.u16(kPrintResolution);
    out.f64(setup.headerMargin);
    out.f64(setup.footerMargin);
    out.u16(1); // copies
    writer.end();
}

SetupRecord parseSetup(std::span<const std::uint8_t> body)
{
    ByteReader in(body, "the SETUP record");
    SetupRecord setup;
    setup.paperSize = in.u16();
    setup.scale = in.u16();
    in.u16();
    setup.fitWidth = in.u16();
    setup.fitHeight = in.u16();
    const std::uint16_t flags = in.u16();
    // Skips the two resolution words that writeSetup fills.
    in.skip(4);
    setup.headerMargin = in.f64();
    setup.footerMargin = in.f64();
    setup.landscape = (flags & kSetupPortrait) == 0;
    setup.printNotes = (flags & kSetupNotes) != 0;
    setup.notesAtEnd = (flags & kSetupEndNotes) != 0;
    // Without printer data, paper, scale and orientation are undefined and must be ignored.
    setup.orientationKnown = (flags & (kSetupNoPrinterData | kSetupNoOrientation)) == 0;
    return setup;
}

void writeMargin(RecordWriter& writer, std::uint16_t type, double inches)
{
    writer.begin(type);
    writer.out().f64(inches);
    writer.end();
}

double parseDouble(std::span<const std::uint8_t> body, const char* what)
{
    ByteReader in(body, what);
    return in.f64();
}

void writeWsBool(RecordWriter& writer, bool fitToPage)
{
    writer.u16Record(biff::kWsBool, static_cast<std::uint16_t>(kWsBoolDefault | (fitToPage ? kWsBoolFitToPage : 0)));
}

bool parseFitToPage(std::span<const std::uint8_t> body)
{
    ByteReader in(body, "the WSBOOL record");
    return (in.u16() & kWsBoolFitToPage) != 0;
}

// The DEFCOLWIDTH offset and one DBCELL offset per block are written as zeros and their writer
// offsets returned, so the caller can fill them in once those records are placed.
IndexPlaceholder writeIndex(RecordWriter& writer, int firstRow, int endRow, std::size_t blocks)
{
    writer.begin(biff::kIndex);
    ByteBuffer& out = writer.out();
    out.u32(0);
    out.u32(static_cast<std::uint32_t>(firstRow));
    out.u32(static_cast<std::uint32_t>(endRow));
    IndexPlaceholder placeholder;
    placeholder.defColWidthAt = writer.offset();
    out.u32(0);
    placeholder.firstDbCellAt = writer.offset();
    out.zeros(4 * blocks);
    writer.end();
    return placeholder;
}

// The first field is the current offset less the record header size less the first ROW record's
// offset. Each cell offset after it is stored relative to the one before, starting from the end of
// the first ROW record: cells at 1100 and 1160 give 60 for the second.
void writeDbCell(RecordWriter& writer, std::size_t firstRowRecordAt, std::span<const std::size_t> firstCellAt)
{
    writer.begin(biff::kDbCell);
    ByteBuffer& out = writer.out();
    out.u32(static_cast<std::uint32_t>(writer.offset() - biff::kRecordHeaderSize - firstRowRecordAt));
    std::size_t from = firstRowRecordAt + kRowRecordSize;
    for (std::size_t at : firstCellAt) {
        out.u16(static_cast<std::uint16_t>(at - from));
        from = at;
    }
    writer.end();
}

} // namespace penmoor::xls
