// The BIFF record layer: record bounds, and the shared string table split across CONTINUE
// records exactly as readers expect it.
#include "base/unicode.h"
#include "spreadsheet/xls/biffrecords.h"
#include "spreadsheet/xls/bytereader.h"
#include "spreadsheet/xls/formaterror.h"
#include "spreadsheet/xls/recordreader.h"
#include "spreadsheet/xls/sharedstrings.h"
#include "tests/support/xls/recorddump.h"

#include <gtest/gtest.h>

namespace penmoor::xls {
namespace {

// Builds the bytes a reader would see: `lead` zero bytes, then whatever `writeSharedStrings` emits
// for the texts added in order. `readBack` expects that to be an SST record, any CONTINUE records,
// and one EXTSST record.
std::vector<std::uint8_t> sstStream(const std::vector<std::string>& texts, std::size_t lead = 0)
{
    ByteBuffer out;
    out.zeros(lead); // records before the table move its absolute offsets
    RecordWriter writer(out);
    SharedStrings strings;
    for (const std::string& text : texts)
        strings.add(text);
    writeSharedStrings(writer, strings);
    return out.take();
}

// Reads the table back the way the workbook reader meets it, starting `lead` bytes in. The EXPECTs
// record failures but still return the strings, so a caller's comparison reports its own
// difference too.
std::vector<std::string> readBack(const std::vector<std::uint8_t>& stream, std::size_t lead = 0)
{
    RecordReader records(stream, lead);
    const Record first = records.next();
    EXPECT_EQ(first.type, biff::kSst);
    // The `ContinuedReader` pulls CONTINUE records from `records` as the string reader needs them.
    // The EXTSST check after it therefore also proves that exactly the table's records were
    // consumed, no more and no fewer.
    ContinuedReader in(first, records);
    auto strings = readSharedStrings(in);
    EXPECT_EQ(records.next().type, biff::kExtSst);
    EXPECT_TRUE(records.atEnd());
    return strings;
}

std::string repeat(const std::string& piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// `name` becomes the suffix of each instantiated test's name through the lambda given to
// `INSTANTIATE_TEST_SUITE_P`.
struct SstCase {
    const char* name;
    std::vector<std::string> texts;
};

class SharedStringTable : public ::testing::TestWithParam<SstCase> { };

// Besides the exact round trip, every record the writer produced must fit the body limit. A single
// oversized SST would read back correctly but break this rule.
TEST_P(SharedStringTable, ComesBackExactlyWithRecordsWithinTheLimit)
{
    const auto stream = sstStream(GetParam().texts);
    EXPECT_EQ(readBack(stream), GetParam().texts);
    RecordReader records(stream, 0);
    while (!records.atEnd())
        EXPECT_LE(records.next().body.size(), biff::kMaxRecordBody);
}

// A filler of n Latin-1 characters leaves 8224 - 8 - 3 - n bytes in the SST record.
std::string fillerLeaving(std::size_t room)
{
    // Sized so that exactly `room` bytes of the SST record are left after the filler and the fixed
    // bytes before it. With room 2 the next string's header cannot fit, with 3 only its header
    // fits, and with 4 one byte of a character fits.
    return std::string(biff::kMaxRecordBody - 8 - 3 - room, 'f');
}

// `LongLatin` (9003 characters) and `LongMixed` (8003 characters) cannot fit one record, so they
// must continue across records. `ManyStrings` crosses record ends at many points in ordinary
// strings.
const SstCase kSstCases[] = {
    { "Empty", {} },
    { "EmptyString", { "" } },
    { "Labels", { "Cash flow", "Week 1", "TOTAL CASH RECEIPTS", "Cash on Hand (beginning of month)" } },
    { "AnyUnicode", { "Grüße", "Ωμέγα", "日本語", "emoji 😀 pair", "\xC2\xA0nbsp" } },
    { "LongLatin", { repeat("0123456789", 900) + "end" } },
    { "LongMixed", { repeat("abcΩ", 2000) + "xyz" } },
    // The next string's header meets the record end: it must move whole, with no flags byte.
    { "HeaderAtRecordEnd", { fillerLeaving(2), "moved" } },
    { "FirstCharacterAtRecordEnd", { fillerLeaving(3), "moved" } },
    { "WideCharacterAtRecordEnd", { fillerLeaving(4), "Ωsplit" } },
    { "SplitAfterOneCharacter", { fillerLeaving(4), "split here" } },
    { "WidthChangesAtBoundary", { fillerLeaving(40), repeat("a", 37) + repeat("Ω", 30) } },
    { "ManyStrings",
        [] {
            std::vector<std::string> texts;
            for (int i = 0; i < 3000; ++i)
                texts.push_back("Item " + std::to_string(i));
            return texts;
        }() },
};

INSTANTIATE_TEST_SUITE_P(Texts, SharedStringTable, ::testing::ValuesIn(kSstCases),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SharedStringTable, SplitStringContinuesWithItsWidthFlag)
{
    // With room 4, the string's header and "s" fill the SST record, so the split falls after one
    // character.
    const auto stream = sstStream({ fillerLeaving(4), "split here" });
    const auto lines = test::dumpRecords(stream);
    ASSERT_EQ(lines.size(), 3u); // SST, CONTINUE, EXTSST
    // "s" stays in the SST record; the CONTINUE record starts with flags 00 and "plit here".
    EXPECT_EQ(lines[1], "0x003C 10 00 70 6C 69 74 20 68 65 72 65");
}

// The 100 leading bytes shift every absolute offset, so EXTSST must hold stream positions, not
// positions within the table. The `i % 50` padding makes strings start at varied points, so some
// buckets begin in CONTINUE records.
TEST(SharedStringTable, ExtSstPointsAtEveryBucketsFirstString)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 2500; ++i)
        texts.push_back("text number " + std::to_string(i) + repeat("x", i % 50));
    const std::size_t lead = 100;
    const auto stream = sstStream(texts, lead);
    ASSERT_EQ(readBack(stream, lead), texts);

    RecordReader records(stream, lead);
    Record record = records.next();
    while (record.type != biff::kExtSst)
        record = records.next();
    ByteReader ext(record.body, "EXTSST");
    const std::size_t perBucket = ext.u16();
    // 2500 / 128 + 1 = 20 strings per bucket, so bucket b starts at `texts[20 * b]`.
    EXPECT_EQ(perBucket, 2500u / 128 + 1);
    for (std::size_t bucket = 0; ext.remaining() > 0; ++bucket) {
        const std::size_t at = ext.u32();
        const std::size_t inRecord = ext.u16();
        // This field is read only to step to the next entry.
        ext.u16();
        const std::string& text = texts.at(bucket * perBucket);
        // Every text is ASCII, so its byte size equals its character count, which is the length
        // stored at the string's start.
        EXPECT_EQ(loadU16(&stream.at(at)), text.size()) << "bucket " << bucket;
        // The type is read at `at - inRecord`, so the in-record offset is counted from the
        // record's header. The type must be SST or CONTINUE.
        const std::size_t recordStart = at - inRecord;
        const std::uint16_t type = loadU16(&stream.at(recordStart));
        EXPECT_TRUE(type == biff::kSst || type == biff::kContinue) << "bucket " << bucket;
    }
}

struct BrokenSst {
    const char* name;
    std::string body; // SST body in hex
};

class HostileSharedStrings : public ::testing::TestWithParam<BrokenSst> { };

TEST_P(HostileSharedStrings, IsRefused)
{
    // The body size goes only into the third header byte, truncated to 8 bits, so each hex body
    // below must stay under 256 bytes. No CONTINUE follows, so nothing can make up for a length
    // that overruns the body.
    std::vector<std::uint8_t> stream { 0xFC, 0x00, 0, 0 };
    const auto body = test::fromHex(GetParam().body);
    stream[2] = static_cast<std::uint8_t>(body.size());
    stream.insert(stream.end(), body.begin(), body.end());
    RecordReader records(stream, 0);
    const Record first = records.next();
    ContinuedReader in(first, records);
    EXPECT_THROW(readSharedStrings(in), FormatError);
}

const BrokenSst kBrokenSst[] = {
    { "CountsLie", "01 00 00 00 FF FF FF FF 01 00 00 41" },
    { "LengthLies", "01 00 00 00 01 00 00 00 FF FF 00 41 42" },
    { "WideLengthLies", "01 00 00 00 01 00 00 00 02 00 01 41 00 42" },
    { "ExtensionLies", "01 00 00 00 01 00 00 00 01 00 04 FF FF FF 7F 41" },
    { "RunsLie", "01 00 00 00 01 00 00 00 01 00 08 FF FF 41" },
    { "HeaderCut", "01 00 00 00 01 00 00 00 01" },
};

INSTANTIATE_TEST_SUITE_P(Faults, HostileSharedStrings, ::testing::ValuesIn(kBrokenSst),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace penmoor::xls
