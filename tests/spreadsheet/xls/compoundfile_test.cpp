// The compound file container: what goes in comes out, at the size edges of sectors, the mini
// stream and the DIFAT, with a directory that is a valid red-black tree.
#include "spreadsheet/xls/bytereader.h"
#include "spreadsheet/xls/compoundfileformat.h"
#include "spreadsheet/xls/compoundfilereader.h"
#include "spreadsheet/xls/compoundfilewriter.h"
#include "spreadsheet/xls/formaterror.h"
#include "tests/support/xls/cfbtestfiles.h"

#include <cctype>

#include <gtest/gtest.h>

namespace penmoor::xls {
namespace {

using test::patternBytes;

// Wraps one stream as a span of length one for the general writer.
std::vector<std::uint8_t> writeOne(const std::u16string& name, const std::vector<std::uint8_t>& data)
{
    const CompoundStream stream { name, data };
    return writeCompoundFile({ &stream, 1 });
}

// Each parameter is a stream length. 63, 64 and 65 straddle a 64-byte mini sector, 511 to 513
// straddle a 512-byte sector, and 4095 to 4097 straddle the mini stream cutoff. 109*128*512 + 1 is
// one byte more than 109 FAT sectors of 128 entries can map.
class StreamSizes : public ::testing::TestWithParam<std::size_t> { };

TEST_P(StreamSizes, OneStreamComesBackExactly)
{
    const auto data = patternBytes(GetParam(), 7);
    const auto file = writeOne(u"Workbook", data);
    // Whatever the stream length, the file ends on a sector boundary.
    EXPECT_EQ(file.size() % cfb::kSectorSize, 0u);
    const CompoundFileReader reader(file);
    ASSERT_EQ(reader.entries().size(), 1u);
    EXPECT_EQ(reader.entries()[0].size, data.size());
    EXPECT_EQ(reader.readStream(u"workbook"), data) << "names are found without regard to letter case";
    // A name that is not in the directory gives an empty optional, not an error.
    EXPECT_FALSE(reader.readStream(u"Book").has_value());
}

TEST_P(StreamSizes, OneStreamBuiltInItsOwnBufferGivesTheSameBytes)
{
    const auto data = patternBytes(GetParam(), 7);
    // The overload that takes the name and data directly must give the same bytes as the span
    // version.
    EXPECT_EQ(writeCompoundFile(u"Workbook", data), writeOne(u"Workbook", data));
}

// Past 109 FAT sectors (about 7 MB) the file needs a DIFAT sector.
INSTANTIATE_TEST_SUITE_P(Edges, StreamSizes,
    ::testing::Values(0, 1, 63, 64, 65, 511, 512, 513, 4095, 4096, 4097, 3 * 512, 65536 + 17, 109 * 128 * 512 + 1));

TEST(CompoundFile, SmallAndLargeStreamsSideBySide)
{
    std::vector<std::vector<std::uint8_t>> data;
    std::vector<CompoundStream> streams;
    // The sizes fall on both sides of the 4096 cutoff and include an empty stream, a one-byte
    // stream and 64*129 = 8256 bytes.
    const std::vector<std::size_t> sizes { 4095, 0, 4096, 100, 20000, 1, 64 * 129 };
    for (std::size_t i = 0; i < sizes.size(); ++i)
        data.push_back(patternBytes(sizes[i], static_cast<int>(i)));
    for (std::size_t i = 0; i < sizes.size(); ++i)
        streams.push_back({ u"S" + std::u16string(i + 1, u'x'), data[i] });
    const auto file = writeCompoundFile(streams);
    const CompoundFileReader reader(file);
    ASSERT_EQ(reader.entries().size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(reader.readStream(streams[i].name), data[i]) << "stream " << i;
    EXPECT_EQ(writeCompoundFile(streams), file) << "the same streams give the same bytes";
}

// The writer refuses a name that matches another one when letter case is ignored, an empty name,
// and a name over 31 UTF-16 units. It accepts exactly 31.
TEST(CompoundFile, RejectsBadNames)
{
    const std::vector<std::uint8_t> none;
    const CompoundStream same[] = { { u"Workbook", none }, { u"WORKBOOK", none } };
    EXPECT_THROW(writeCompoundFile(same), WriteError);
    const CompoundStream empty[] = { { u"", none } };
    EXPECT_THROW(writeCompoundFile(empty), WriteError);
    const CompoundStream longName[] = { { std::u16string(32, u'a'), none } };
    EXPECT_THROW(writeCompoundFile(longName), WriteError);
    const CompoundStream longest[] = { { std::u16string(31, u'a'), none } };
    EXPECT_NO_THROW(writeCompoundFile(longest));
}

std::uint32_t headerWord(const std::vector<std::uint8_t>& file, std::size_t offset)
{
    return loadU32(&file[offset]);
}

// 20,000,000 bytes need 39063 sectors, which take about 306 FAT sectors to map. The header lists
// 109 of them and each DIFAT sector 127 more, so the roughly 197 left need two DIFAT sectors.
TEST(CompoundFile, ManyDifatSectors)
{
    // About 20 MB: 300-odd FAT sectors, listed by two chained DIFAT sectors.
    const auto data = patternBytes(20'000'000, 5);
    const auto file = writeOne(u"Workbook", data);
    EXPECT_EQ(headerWord(file, cfb::kHeaderDifatSectorCount), 2u);
    EXPECT_EQ(CompoundFileReader(file).readStream(u"Workbook"), data);
}

// The sibling tree of the root storage, checked as a binary search tree in the directory's name
// order and as a red-black tree (black root, no red node with a red child, equal black height).
int blackHeight(const std::vector<test::DirectoryEntry>& entries, std::uint32_t id, bool parentRed,
    std::vector<std::u16string>& inOrder)
{
    if (id == cfb::kNoStream)
        return 1;
    const auto& entry = entries.at(id);
    const bool red = entry.colour == cfb::kColourRed;
    // parentRed is passed down, so a red entry under a red one is caught at the child.
    EXPECT_FALSE(red && parentRed) << "red entry with a red parent";
    const int left = blackHeight(entries, entry.left, red, inOrder);
    inOrder.push_back(entry.name);
    const int right = blackHeight(entries, entry.right, red, inOrder);
    EXPECT_EQ(left, right) << "unequal black heights below an entry";
    // A red entry adds nothing to the height, and a black one adds one.
    return left + (red ? 0 : 1);
}

TEST(CompoundFile, DirectoryIsAValidRedBlackTree)
{
    const std::vector<std::uint8_t> none;
    for (std::size_t count = 1; count <= 16; ++count) {
        std::vector<CompoundStream> streams;
        for (std::size_t i = 0; i < count; ++i) {
            // Distinct names of mixed lengths and letter cases, given out of name order.
            const auto letter = static_cast<char16_t>((i % 2 ? u'A' : u'a') + i);
            streams.push_back({ std::u16string(1 + (i * 5) % 3, letter), none });
        }
        const auto file = writeCompoundFile(streams);
        const auto entries = test::directoryEntries(file);
        ASSERT_EQ(entries[0].colour, cfb::kColourBlack);
        // The root entry's child is the top of the sibling tree that holds the streams.
        const std::uint32_t top = entries[0].child;
        ASSERT_NE(top, cfb::kNoStream);
        EXPECT_EQ(entries[top].colour, cfb::kColourBlack) << count << " streams";
        std::vector<std::u16string> inOrder;
        blackHeight(entries, top, false, inOrder);
        ASSERT_EQ(inOrder.size(), count);
        // The directory orders names by length first, then without regard to letter case. Each
        // name repeats one letter, so comparing the upper-cased first letter is enough.
        for (std::size_t i = 1; i < inOrder.size(); ++i)
            EXPECT_TRUE(inOrder[i - 1].size() < inOrder[i].size()
                || (inOrder[i - 1].size() == inOrder[i].size()
                    && std::toupper(inOrder[i - 1][0]) < std::toupper(inOrder[i][0])))
                << count << " streams: out of order at " << i;
    }
}

} // namespace
} // namespace penmoor::xls
