/*
 * Converts between UTF-16 text and the BIFF8 string forms, each a length, a flags byte and
 * characters stored one byte each when every unit is below U+0100, two bytes otherwise. The
 * writers choose the width once per string; the readers follow the flags, skipping rich-text runs
 * and extension data. ContinuedStringWriter splits strings across a record and its CONTINUE
 * records, starting each continuation with a fresh flags byte.
 */
#include "spreadsheet/xls/biffstrings.h"

#include "spreadsheet/xls/biffrecords.h"
#include "spreadsheet/xls/formaterror.h"

#include <algorithm>
#include <type_traits>

namespace penmoor::xls {

bool fitsInOneByte(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x100; });
}

void writeCharacters(ByteBuffer& out, std::u16string_view text, bool wide)
{
    for (char16_t unit : text) {
        if (wide) {
            out.u16(unit);
        } else {
            // Narrowing keeps only the low byte, so callers pass wide as false only for text that
            // fitsInOneByte.
            out.u8(static_cast<std::uint8_t>(unit));
        }
    }
}

void writeShortString(ByteBuffer& out, std::u16string_view text)
{
    if (text.size() > 255) {
        throw WriteError("a text of " + std::to_string(text.size()) + " characters is longer than 255 characters");
    }
    const bool wide = !fitsInOneByte(text);
    out.u8(static_cast<std::uint8_t>(text.size()));
    out.u8(wide ? biff::kStringHighByte : 0);
    writeCharacters(out, text, wide);
}

void writeString(ByteBuffer& out, std::u16string_view text)
{
    if (text.size() > 0xFFFF) {
        throw WriteError("a text of " + std::to_string(text.size()) + " characters is too long");
    }
    const bool wide = !fitsInOneByte(text);
    out.u16(static_cast<std::uint16_t>(text.size()));
    out.u8(wide ? biff::kStringHighByte : 0);
    writeCharacters(out, text, wide);
}

std::size_t characterBytes(std::u16string_view text)
{
    // Example: "ab" takes 2 bytes; "a€" takes 4, since one unit above U+00FF makes every unit two
    // bytes.
    return fitsInOneByte(text) ? text.size() : 2 * text.size();
}

std::u16string readCharacters(ByteReader& in, std::size_t count, bool wide)
{
    // The bounds check inside bytes runs before the string is allocated, so a count beyond the
    // record fails without allocating it.
    const auto bytes = in.bytes(wide ? 2 * count : count);
    std::u16string text(count, u'\0');
    for (std::size_t i = 0; i < count; ++i) {
        text[i] = wide ? static_cast<char16_t>(loadU16(bytes.data() + 2 * i)) : bytes[i];
    }
    return text;
}

namespace {

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// Rich-text runs and extended data may follow the flags; their contents are not used. Reader is
// ByteReader (one record) or ContinuedReader (a record and its continuations).
template <typename Reader> std::u16string readFlaggedCharacters(Reader& in, std::size_t count)
{
    const std::uint8_t flags = in.u8();
    const std::size_t runs = (flags & biff::kStringRichText) ? in.u16() : 0;
    const std::size_t extension = (flags & biff::kStringExtended) ? in.u32() : 0;
    const bool wide = (flags & biff::kStringHighByte) != 0;
    std::u16string text;
    if constexpr (std::is_same_v<Reader, ContinuedReader>) {
        text = in.characters(count, wide);
    } else {
        text = readCharacters(in, count, wide);
    }
    // Each rich-text run takes four bytes and follows the characters, as does the extension data.
    in.skip(4 * runs);
    in.skip(extension);
    return text;
}

} // namespace

std::u16string readShortString(ByteReader& in)
{
    const std::size_t count = in.u8();
    return readFlaggedCharacters(in, count);
}

std::u16string readString(ByteReader& in)
{
    const std::size_t count = in.u16();
    return readFlaggedCharacters(in, count);
}

std::u16string readContinuedString(ContinuedReader& in)
{
    const std::size_t count = in.u16();
    return readFlaggedCharacters(in, count);
}

ContinuedStringWriter::ContinuedStringWriter(RecordWriter& writer, std::uint16_t type)
    : m_writer(writer)
{
    m_writer.begin(type);
    // begin has already written the 4-byte header, so m_recordStart points at the header and
    // recordOffset values count from there.
    m_recordStart = m_writer.offset() - biff::kRecordHeaderSize;
}

std::size_t ContinuedStringWriter::room() const
{
    return biff::kMaxRecordBody - m_writer.bodySize();
}

void ContinuedStringWriter::next()
{
    m_writer.end();
    m_writer.begin(biff::kContinue);
    m_recordStart = m_writer.offset() - biff::kRecordHeaderSize;
}

StringPlace ContinuedStringWriter::add(std::u16string_view text)
{
    if (text.size() > 0xFFFF) {
        throw WriteError("a text of " + std::to_string(text.size()) + " characters is too long");
    }
    const bool wide = !fitsInOneByte(text);
    const std::size_t width = wide ? 2 : 1;
    // The units that fit in the current record, never ending on the first half of a pair.
    const auto fitting = [&](std::u16string_view rest) {
        // Example: with 7 bytes of room and wide text, 3 units fit; if the third is a high
        // surrogate with more text after it, only 2 are written.
        std::size_t count = std::min(rest.size(), room() / width);
        if (count > 0 && count < rest.size() && isHighSurrogate(rest[count - 1])) {
            --count;
        }
        return count;
    };
    // The length, flags and first character must share a record; a leading surrogate pair counts
    // as two units, and empty text needs only the 3 bytes.
    const std::size_t firstUnits = text.empty() ? 0 : text.size() > 1 && isHighSurrogate(text[0]) ? 2 : 1;
    if (room() < 3 + firstUnits * width) {
        next();
    }
    const StringPlace place { m_writer.offset(), m_writer.offset() - m_recordStart };
    ByteBuffer& out = m_writer.out();
    out.u16(static_cast<std::uint16_t>(text.size()));
    out.u8(wide ? biff::kStringHighByte : 0);
    while (!text.empty()) {
        const std::size_t count = fitting(text);
        writeCharacters(out, text.substr(0, count), wide);
        text.remove_prefix(count);
        if (!text.empty()) {
            next();
            // The width stays that of the whole string, so each continuation repeats the same
            // flags byte.
            out.u8(wide ? biff::kStringHighByte : 0);
        }
    }
    return place;
}

} // namespace penmoor::xls
