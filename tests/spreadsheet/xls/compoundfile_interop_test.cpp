// The compound file read by someone else: Debian's python3-olefile lists exactly the streams we
// wrote, with their sizes, and reads their bytes back.
#include "spreadsheet/xls/compoundfilewriter.h"
#include "spreadsheet/xls/xlswriter.h"
#include "tests/support/temporaryfolder.h"
#include "tests/support/xls/cfbtestfiles.h"
#include "tests/support/xls/files.h"
#include "tests/support/xls/readers.h"
#include "tests/support/xls/sampleworkbooks.h"

#include <gtest/gtest.h>

namespace penmoor::xls {
namespace {

using penmoor::testing::TemporaryFolder;

TEST(CompoundFileInterop, OlefileListsTheStreamsWithTheirSizes)
{
    PENMOOR_NEED_READER(test::hasPythonModule("olefile"), "python3-olefile");
    TemporaryFolder folder;
    // Sizes at the mini stream cutoff and the sector edges, then one past the DIFAT boundary.
    const std::vector<std::vector<std::size_t>> layouts {
        { 0, 1, 4095, 4096, 4097 },
        { 512, 513, 64, 100000 },
        { (109 * 128 - 109 - 1) * 512 + 1, 10 },
    };
    // In the first layout, 4095, 4096 and 4097 straddle the mini stream cutoff, and 0 and 1 are
    // the smallest sizes. The last layout's first stream fills (13952 - 110) * 512 bytes plus one,
    // where 13952 = 109 * 128 is how many sectors the 109 FAT slots in the header can map.
    for (std::size_t l = 0; l < layouts.size(); ++l) {
        std::vector<std::vector<std::uint8_t>> data;
        std::vector<CompoundStream> streams;
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < layouts[l].size(); ++i)
            data.push_back(test::patternBytes(layouts[l][i], static_cast<int>(i)));
        for (std::size_t i = 0; i < layouts[l].size(); ++i) {
            const std::string name = "Stream" + std::to_string(i);
            // The names are ASCII, so widening each char to char16_t gives the same name in
            // UTF-16.
            streams.push_back({ std::u16string(name.begin(), name.end()), data[i] });
            expected.push_back(name + " " + std::to_string(layouts[l][i]));
        }
        const auto path = folder.file("layout" + std::to_string(l) + ".cfb");
        test::writeFile(path, writeCompoundFile(streams));
        // The script's output lines, one "name size" line per stream in writing order, must match
        // exactly.
        EXPECT_EQ(test::lines(test::runPythonScript("olefile_list.py", { path.string() })), expected) << "layout " << l;
    }
}

TEST(CompoundFileInterop, OlefileFindsOnlyTheWorkbookStreamInOurWorkbooks)
{
    PENMOOR_NEED_READER(test::hasPythonModule("olefile"), "python3-olefile");
    TemporaryFolder folder;
    engine::Workbook book = test::cashFlowSample();
    test::addOddsAndEnds(book);
    const auto path = folder.file("plan.xls");
    test::writeFile(path, writeXls(book));
    // The .xls file must hold one single stream, named Workbook, exactly as long as the workbook
    // stream written on its own.
    EXPECT_EQ(test::lines(test::runPythonScript("olefile_list.py", { path.string() })),
        std::vector<std::string> { "Workbook " + std::to_string(writeWorkbookStream(book).size()) });
}

} // namespace
} // namespace penmoor::xls
