/*
 * Writes and reads the PANE record and the CONDFMT and CF pair of a cell-value condition. The
 * writer gives each CF a font block that changes only the colour, followed by the operand as a
 * one-token formula. The parser walks the same layout, skipping the DXFN blocks around the font
 * block, and keeps only comparisons whose operand reads back as a plain or negated number. Bad
 * lengths throw FormatError; other kinds of condition give nothing.
 */
#include "spreadsheet/xls/viewrecords.h"

#include "spreadsheet/xls/bytereader.h"
#include "spreadsheet/xls/formaterror.h"
#include "spreadsheet/xls/formulatokens.h"

#include <algorithm>
#include <cmath>

namespace penmoor::xls {

namespace {

// Only comparison codes 3 through 8 are accepted by parseCf; a code outside that range, or any
// condition type but 1, gives nothing.
constexpr std::uint8_t kConditionCellValue = 1;
constexpr std::uint8_t kFirstComparison = 3; // equal; between and not between take two values
constexpr std::uint8_t kLastComparison = 8;

// DXFN: every attribute but the font's is left as the cell has it, and only a font block
// follows the two flag fields.
constexpr std::uint32_t kDxfnAllUnchanged = 0x003FFFFF;
constexpr std::uint32_t kDxfnNumberBlock = 0x02000000;
constexpr std::uint32_t kDxfnFontBlock = 0x04000000;
constexpr std::uint32_t kDxfnAlignmentBlock = 0x08000000;
constexpr std::uint32_t kDxfnBorderBlock = 0x10000000;
constexpr std::uint32_t kDxfnPatternBlock = 0x20000000;
constexpr std::uint32_t kDxfnProtectionBlock = 0x40000000;
constexpr std::uint16_t kDxfnUserNumberFormat = 0x0001;
// The font block: a name, then height, style and weight, which stay unchanged here, the colour,
// and the fields that say what stays unchanged.
constexpr std::size_t kFontNameBytes = 64;
// The font block written below adds up to 118 bytes: 64 bytes of name, then fields up to the
// colour at byte 80, then the unchanged flags, 12 zero bytes and the closing 16-bit field.
constexpr std::size_t kFontBlockBytes = 118;
constexpr std::size_t kFontColourAt = 80;
constexpr std::uint32_t kHeightUnchanged = 0xFFFFFFFF;
constexpr std::uint16_t kNormalWeight = 400;
constexpr std::uint32_t kStyleAndStrikeoutUnchanged = 0x00000082;
constexpr std::uint16_t kFontBlockEnd = 1;
constexpr std::size_t kAlignmentBlockBytes = 8;
constexpr std::size_t kBorderBlockBytes = 8;
constexpr std::size_t kPatternBlockBytes = 4;
constexpr std::size_t kProtectionBlockBytes = 2;
constexpr std::size_t kNumberBlockBytes = 2;

// A condition's value: a formula of one number token, as any formula writes it.
std::vector<std::uint8_t> constantTokens(double value)
{
    // If encoding fails, the operand is an empty token vector and the CF record then states a
    // value size of 0.
    return encodeFormula({ engine::NumberToken { value } }, { 1, 1 }).value_or(std::vector<std::uint8_t> {});
}

// A constant written as one number token, possibly negated; nothing for any other formula, or
// for tokens that do not read as a formula at all.
std::optional<double> readConstant(std::span<const std::uint8_t> tokens)
{
    std::optional<engine::TokenArray> formula;
    try {
        formula = decodeFormula(tokens, { 1, 1 });
    } catch (const FormatError&) {
        return std::nullopt;
    }
    // A formula of two tokens is accepted only as a number followed by unary minus; three or more
    // tokens, or an infinite or NaN number, give nothing.
    if (!formula || formula->empty() || formula->size() > 2) {
        return std::nullopt;
    }
    const auto* number = std::get_if<engine::NumberToken>(&formula->front());
    if (!number || !std::isfinite(number->value)) {
        return std::nullopt;
    }
    if (formula->size() == 1) {
        return number->value;
    }
    const auto* negated = std::get_if<engine::OperatorToken>(&formula->back());
    if (!negated || negated->op != engine::Operator::UnaryMinus) {
        return std::nullopt;
    }
    return -number->value;
}

// Skips the DXFN blocks other than the font's; returns whether the font block is there.
bool skipToFontBlock(ByteReader& in, std::uint32_t blocks, std::uint16_t flags)
{
    if (blocks & kDxfnNumberBlock) {
        if (flags & kDxfnUserNumberFormat) {
            const std::uint16_t size = in.u16();
            // A user number format starts with its own 16-bit size, which counts those two bytes;
            // a size below 2 skips nothing more.
            in.skip(size < 2 ? 0 : size - 2u);
        } else {
            in.skip(kNumberBlockBytes);
        }
    }
    return (blocks & kDxfnFontBlock) != 0;
}

std::size_t blocksAfterFont(std::uint32_t blocks)
{
    return ((blocks & kDxfnAlignmentBlock) ? kAlignmentBlockBytes : 0)
        + ((blocks & kDxfnBorderBlock) ? kBorderBlockBytes : 0)
        + ((blocks & kDxfnPatternBlock) ? kPatternBlockBytes : 0)
        + ((blocks & kDxfnProtectionBlock) ? kProtectionBlockBytes : 0);
}

} // namespace

void writePane(RecordWriter& writer, const PaneRecord& pane)
{
    writer.begin(biff::kPane);
    ByteBuffer& out = writer.out();
    out.u16(static_cast<std::uint16_t>(pane.columns));
    out.u16(static_cast<std::uint16_t>(pane.rows));
    out.u16(static_cast<std::uint16_t>(pane.topRow));
    out.u16(static_cast<std::uint16_t>(pane.leftColumn));
    out.u8(pane.activePane);
    out.u8(0);
    writer.end();
}

PaneRecord parsePane(std::span<const std::uint8_t> body)
{
    ByteReader in(body, "a PANE record");
    PaneRecord pane;
    pane.columns = in.u16();
    pane.rows = in.u16();
    pane.topRow = in.u16();
    pane.leftColumn = in.u16();
    pane.activePane = in.u8() & 0x03;
    return pane;
}

void writeConditionalFormat(RecordWriter& writer, const CellValueCondition& condition, std::uint16_t id)
{
    // The bounding area is the union of all areas, so condition.areas must hold at least one area:
    // front() is read before the loop.
    CellArea bound = condition.areas.front();
    for (const CellArea& area : condition.areas) {
        bound = { std::min(bound.firstRow, area.firstRow), std::max(bound.lastRow, area.lastRow),
            std::min(bound.firstColumn, area.firstColumn), std::max(bound.lastColumn, area.lastColumn) };
    }
    writer.begin(biff::kCondFmt);
    ByteBuffer& out = writer.out();
    out.u16(1); // one CF record follows
    // The id goes above bit 0, which is left zero: id 3 is written as 6.
    out.u16(static_cast<std::uint16_t>(id << 1));
    writeCellArea(out, bound);
    out.u16(static_cast<std::uint16_t>(condition.areas.size()));
    for (const CellArea& area : condition.areas) {
        writeCellArea(out, area);
    }
    writer.end();

    const std::vector<std::uint8_t> value = constantTokens(condition.operand);
    writer.begin(biff::kCf);
    ByteBuffer& cf = writer.out();
    cf.u8(kConditionCellValue);
    cf.u8(condition.comparison);
    cf.u16(static_cast<std::uint16_t>(value.size()));
    cf.u16(0); // no second value
    cf.u32(kDxfnAllUnchanged | kDxfnFontBlock);
    cf.u16(0);
    cf.zeros(kFontNameBytes);
    cf.u32(kHeightUnchanged);
    cf.u32(0); // style
    cf.u16(kNormalWeight);
    cf.u16(0); // escapement
    cf.u8(0); // underline
    cf.u8(0); // character set
    cf.u16(0);
    cf.u32(condition.fontColour);
    cf.u32(0);
    // Apart from the colour, the font block marks style, strikeout, escapement, underline and
    // weight as unchanged, so a matching cell keeps its own font in every other respect.
    cf.u32(kStyleAndStrikeoutUnchanged);
    cf.u32(1); // escapement unchanged
    cf.u32(1); // underline unchanged
    cf.u32(1); // weight unchanged
    cf.zeros(12);
    cf.u16(kFontBlockEnd);
    cf.append(value);
    writer.end();
}

std::vector<CellArea> parseCondFmt(std::span<const std::uint8_t> body)
{
    ByteReader in(body, "a CONDFMT record");
    in.skip(12); // count, id and the bounding area
    const std::size_t count = in.u16();
    // Each area takes 8 bytes; checking the count against what is left rejects a short record
    // before any area is read.
    if (count * 8 > in.remaining()) {
        throw FormatError("a CONDFMT record is cut short");
    }
    std::vector<CellArea> areas;
    for (std::size_t i = 0; i < count; ++i) {
        const CellArea area = readCellArea(in);
        if (area.firstRow > area.lastRow || area.firstColumn > area.lastColumn || area.lastColumn >= 256) {
            throw FormatError("a CONDFMT record has an area outside the sheet");
        }
        areas.push_back(area);
    }
    return areas;
}

std::optional<CellValueCondition> parseCf(std::span<const std::uint8_t> body)
{
    ByteReader in(body, "a CF record");
    const std::uint8_t type = in.u8();
    const std::uint8_t comparison = in.u8();
    const std::uint16_t valueSize = in.u16();
    in.skip(2);
    const std::uint32_t blocks = in.u32();
    const std::uint16_t flags = in.u16();
    if (type != kConditionCellValue || comparison < kFirstComparison || comparison > kLastComparison
        || !skipToFontBlock(in, blocks, flags)) {
        return std::nullopt;
    }
    if (in.remaining() < kFontBlockBytes) {
        throw FormatError("a CF record is cut short");
    }
    // The font block starts at the reader's position, found as the body's length minus what
    // remains, and is kept as a span so the colour can be read once the operand has been checked.
    const std::span<const std::uint8_t> font = body.subspan(body.size() - in.remaining(), kFontBlockBytes);
    // Alignment, border, pattern and protection blocks follow the font block; skipping their fixed
    // sizes reaches the operand's tokens.
    in.skip(kFontBlockBytes + blocksAfterFont(blocks));
    if (valueSize > in.remaining()) {
        throw FormatError("a CF record's value runs past its end");
    }
    const std::span<const std::uint8_t> tokens = body.subspan(body.size() - in.remaining(), valueSize);
    const std::optional<double> operand = readConstant(tokens);
    if (!operand) {
        return std::nullopt;
    }
    ByteReader colour(font.subspan(kFontColourAt, 4), "a CF record's font colour");
    // The colour sits as 32 bits at byte 80 of the font block and is narrowed to 16 bits; the
    // areas stay empty here.
    return CellValueCondition { {}, comparison, *operand, static_cast<std::uint16_t>(colour.u32()) };
}

} // namespace penmoor::xls
