#pragma once

#include "spreadsheet/xls/recordreader.h"
#include "spreadsheet/xls/recordwriter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace penmoor::xls {

// The workbook's shared string table: every text cell refers to its string by index, and equal
// texts share one entry. The table refers to the texts where they are kept (the cells of the
// workbook being written), so they must outlive it; it copies nothing, which keeps writing a
// sheet of tens of thousands of different labels free of a second copy of them.
class SharedStrings {
public:
    // The index of this UTF-8 text, adding it on first use; counts one more use.
    std::uint32_t add(std::string_view text);
    // The index of a text already added. The sheet writer asks for the texts of the cells in
    // the order they were added, so the index recorded for the next cell is tried first; any
    // other text is looked up.
    std::uint32_t indexOf(std::string_view text) const;

    std::uint32_t totalCount() const { return static_cast<std::uint32_t>(m_uses.size()); }
    std::uint32_t uniqueCount() const { return static_cast<std::uint32_t>(m_texts.size()); }
    // The distinct texts in the order of their indexes.
    const std::vector<std::string_view>& texts() const { return m_texts; }

private:
    // The slot that holds text, or the empty slot where it would go.
    std::size_t slotOf(std::string_view text) const;
    void grow();

    // Open addressing by hash, a slot holding index + 1 (0 when empty): one block of memory
    // however many texts there are, instead of a node for each.
    std::vector<std::uint32_t> m_slots = std::vector<std::uint32_t>(64);
    std::vector<std::string_view> m_texts;
    // The index given for each use, in order, and the next one indexOf expects.
    std::vector<std::uint32_t> m_uses;
    mutable std::size_t m_nextUse = 0;
};

// Writes the SST record with its CONTINUE records (split as ContinuedStringWriter does), then
// EXTSST.
void writeSharedStrings(RecordWriter& writer, const SharedStrings& strings);

// The strings of an SST record and its continuations, as UTF-8. The counts in the record are not
// trusted for sizing; a table that claims more strings than it holds raises FormatError.
std::vector<std::string> readSharedStrings(ContinuedReader& in);

} // namespace penmoor::xls
