/*
 * Builds the shared string table for writing and reads it back. add finds or inserts a text in an
 * open-addressed slot table and records the index given for each use. writeSharedStrings emits the
 * distinct texts through ContinuedStringWriter, then an EXTSST record pointing at every
 * perBucket-th string. readSharedStrings converts each string to UTF-8, failing once the bytes run
 * out.
 */
#include "spreadsheet/xls/sharedstrings.h"

#include "base/unicode.h"
#include "spreadsheet/xls/biffrecords.h"
#include "spreadsheet/xls/biffstrings.h"
#include "spreadsheet/xls/formaterror.h"

#include <algorithm>

namespace penmoor::xls {

std::uint32_t SharedStrings::add(std::string_view text)
{
    std::size_t slot = slotOf(text);
    if (m_slots[slot] == 0) {
        // At most half the slots are taken, so probes stay short.
        if (2 * (m_texts.size() + 1) > m_slots.size()) {
            grow();
            slot = slotOf(text);
        }
        m_texts.push_back(text);
        m_slots[slot] = static_cast<std::uint32_t>(m_texts.size());
    }
    m_uses.push_back(m_slots[slot] - 1);
    return m_uses.back();
}

std::uint32_t SharedStrings::indexOf(std::string_view text) const
{
    // The cursor moves only on a match, so one out-of-order text falls back to hashing without
    // losing the sequence. A text never added finds an empty slot and gives 0 - 1, which is
    // 0xFFFFFFFF.
    if (m_nextUse < m_uses.size() && m_texts[m_uses[m_nextUse]] == text) {
        return m_uses[m_nextUse++];
    }
    return m_slots[slotOf(text)] - 1;
}

std::size_t SharedStrings::slotOf(std::string_view text) const
{
    // The mask works because the slot count starts at 64 and only doubles, so it is always a power
    // of two.
    const std::size_t mask = m_slots.size() - 1;
    // The probe ends because at most half the slots are taken, so an empty slot is always reached.
    for (std::size_t slot = std::hash<std::string_view> {}(text)&mask;; slot = (slot + 1) & mask) {
        if (m_slots[slot] == 0 || m_texts[m_slots[slot] - 1] == text) {
            return slot;
        }
    }
}

void SharedStrings::grow()
{
    m_slots.assign(2 * m_slots.size(), 0);
    for (std::size_t index = 0; index < m_texts.size(); ++index) {
        m_slots[slotOf(m_texts[index])] = static_cast<std::uint32_t>(index + 1);
    }
}

namespace {

// EXTSST: one bucket per dsst strings, each pointing at its first string.
std::uint16_t stringsPerBucket(std::uint32_t unique)
{
    // For example, 2000 texts give 2000 / 128 + 1 = 16 per bucket, and any count below 896 gives
    // 8.
    return static_cast<std::uint16_t>(std::max<std::uint32_t>(unique / 128 + 1, 8));
}

} // namespace

void writeSharedStrings(RecordWriter& writer, const SharedStrings& strings)
{
    const std::uint16_t perBucket = stringsPerBucket(strings.uniqueCount());
    std::vector<StringPlace> buckets;
    ContinuedStringWriter table(writer, biff::kSst);
    table.out().u32(strings.totalCount());
    table.out().u32(strings.uniqueCount());
    std::u16string text;
    for (std::size_t i = 0; i < strings.texts().size(); ++i) {
        assignUtf16(strings.texts()[i], text);
        const StringPlace place = table.add(text);
        if (i % perBucket == 0) {
            buckets.push_back(place);
        }
    }
    table.finish();

    writer.begin(biff::kExtSst);
    writer.out().u16(perBucket);
    for (const StringPlace& bucket : buckets) {
        // Each EXTSST entry is 8 bytes: the string's stream offset, its offset within its record
        // and a zero word.
        writer.out().u32(static_cast<std::uint32_t>(bucket.streamOffset));
        writer.out().u16(static_cast<std::uint16_t>(bucket.recordOffset));
        writer.out().u16(0);
    }
    writer.end();
}

std::vector<std::string> readSharedStrings(ContinuedReader& in)
{
    in.u32(); // uses of the strings in cells
    const std::uint32_t unique = in.u32();
    std::vector<std::string> strings;
    // Every string takes at least three bytes, which bounds what a lying count can reserve.
    strings.reserve(std::min<std::size_t>(unique, in.remaining() / 3));
    for (std::uint32_t i = 0; i < unique; ++i) {
        // Checking before each string makes a count larger than the data fail with FormatError.
        if (in.remaining() == 0) {
            throw FormatError("the shared string table holds fewer strings than it claims");
        }
        strings.push_back(utf16ToUtf8(readContinuedString(in)));
    }
    return strings;
}

} // namespace penmoor::xls
