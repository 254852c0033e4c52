/*
 * Frames records in the output buffer. begin writes the type and a zero length and remembers where
 * the body starts, and end writes the real length over that zero. Only one record can be open at a
 * time, so begin and end must alternate.
 */
#include "spreadsheet/xls/recordwriter.h"

#include "spreadsheet/xls/biffrecords.h"
#include "spreadsheet/xls/formaterror.h"

#include <string>

namespace penmoor::xls {

void RecordWriter::begin(std::uint16_t type)
{
    m_out.u16(type);
    m_out.u16(0);
    m_bodyStart = m_out.size();
}

void RecordWriter::end()
{
    const std::size_t length = bodySize();
    // An over-long body raises WriteError instead of being written with a wrong 16-bit length.
    if (length > biff::kMaxRecordBody) {
        throw WriteError("a record of " + std::to_string(length) + " bytes is longer than the format allows");
    }
    m_out.patchU16(m_bodyStart - 2, static_cast<std::uint16_t>(length));
}

void RecordWriter::record(std::uint16_t type, std::span<const std::uint8_t> body)
{
    begin(type);
    m_out.append(body);
    end();
}

void RecordWriter::emptyRecord(std::uint16_t type)
{
    begin(type);
    end();
}

void RecordWriter::u16Record(std::uint16_t type, std::uint16_t value)
{
    begin(type);
    m_out.u16(value);
    end();
}

} // namespace penmoor::xls
