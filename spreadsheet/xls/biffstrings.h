#pragma once

#include "spreadsheet/xls/bytebuffer.h"
#include "spreadsheet/xls/bytereader.h"
#include "spreadsheet/xls/recordreader.h"
#include "spreadsheet/xls/recordwriter.h"

#include <cstdint>
#include <string_view>

namespace penmoor::xls {

// BIFF8 text is UTF-16, stored one byte per character when every character is below U+0100.
bool fitsInOneByte(std::u16string_view text);
// The characters alone, in the given width.
void writeCharacters(ByteBuffer& out, std::u16string_view text, bool wide);
// ShortXLUnicodeString: 1-byte length (at most 255), flags, characters.
void writeShortString(ByteBuffer& out, std::u16string_view text);
// XLUnicodeString: 2-byte length, flags, characters.
void writeString(ByteBuffer& out, std::u16string_view text);
// Bytes the characters take, without the length and flags.
std::size_t characterBytes(std::u16string_view text);

// Readers of the same forms inside one record; a length beyond the record raises FormatError.
std::u16string readCharacters(ByteReader& in, std::size_t count, bool wide);
std::u16string readShortString(ByteReader& in);
std::u16string readString(ByteReader& in);
// An XLUnicodeString, or a shared string with its rich-text and extension flags, whose
// characters may run on into CONTINUE records.
std::u16string readContinuedString(ContinuedReader& in);

// Where a string starts: in the stream, and from the header of the record it starts in.
struct StringPlace {
    std::size_t streamOffset = 0;
    std::size_t recordOffset = 0;
};

// Writes strings (XLUnicodeString) into a record that runs on into CONTINUE records where it
// must, as SST and STRING do. A string's length and flags stay in one record with at least its
// first character; where its characters run on, the CONTINUE record starts with a flags byte
// giving their width. The two halves of a UTF-16 surrogate pair always stay together, as
// readers decode each record's characters on their own.
class ContinuedStringWriter {
public:
    // Begins the record; fixed fields before the strings go to out().
    ContinuedStringWriter(RecordWriter& writer, std::uint16_t type);

    ByteBuffer& out() { return m_writer.out(); }
    StringPlace add(std::u16string_view text);
    void finish() { m_writer.end(); }

private:
    std::size_t room() const;
    void next();

    RecordWriter& m_writer;
    std::size_t m_recordStart = 0;
};

} // namespace penmoor::xls
