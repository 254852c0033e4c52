/*
 * Checks runHeadlessBuild end to end on a temporary folder, driving the recording applications of
 * RecordingFactory with a painter that always returns kPng. The helper request makes a one-year By
 * Month request whose workbook, and picture if asked for, sit in that folder. The helper failure
 * turns any thrown std::exception into its message, so each test compares error text directly. The
 * tests pin three things: a build replaces only the files it was asked for, a failed save or a
 * refused file name leaves earlier files as they were, and the request's item list reaches the
 * written sheet.
 */
#include "app/buildtool/headlessbuild.h"
#include "model/defaultlist.h"
#include "spreadsheet/xls/xlsfile.h"
#include "tests/automation/recordingapplication.h"
#include "tests/support/temporaryfolder.h"
#include "tests/support/xls/files.h"

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

namespace fs = std::filesystem;
using testing::RecordingFactory;
using testing::TemporaryFolder;
using xls::test::bytesOf;
using xls::test::folderContents;
using xls::test::readFile;
using xls::test::writeFile;

// Fixed bytes for every picture, so the test can compare the written PNG with exact bytes and tell
// it from any earlier file.
const std::vector<std::uint8_t> kPng = bytesOf("a PNG picture");

// The By Month 2013 workbook as folder/plan.xls, and its picture as folder/plan.png if wanted.
BuildRequest request(const fs::path& folder, bool withPicture)
{
    BuildRequest built;
    built.firstYear = 2013;
    built.lastYear = 2013;
    built.output = folder / "plan.xls";
    if (withPicture) {
        // Left empty when withPicture is false, so no picture is asked for; the rollback cases
        // need it set to reach the second file.
        built.picture = folder / "plan.png";
    }
    return built;
}

// Runs the build over recording applications and gives its error text, or "(built)".
std::string failure(const BuildRequest& built, RecordingFactory& factory)
{
    try {
        // The painter ignores the picture it is handed. Only std::exception is caught, so any
        // other throw ends the test.
        runHeadlessBuild(built, factory, [](const xl::Picture&) { return kPng; });
    } catch (const std::exception& e) {
        return e.what();
    }
    // No error message in these tests matches this text, so EXPECT_EQ against it prints the real
    // message when a build fails.
    return "(built)";
}

TEST(HeadlessBuild, WritesTheWorkbookAndThePictureUnderTheirNamesAndNothingElse)
{
    TemporaryFolder folder;
    RecordingFactory factory;
    // Earlier files under both names: the build must replace them, not write beside them.
    writeFile(folder / "plan.xls", "an older plan");
    writeFile(folder / "plan.png", "an older picture");

    EXPECT_EQ(failure(request(folder.path(), true), factory), "(built)");

    // Exactly these two names, so a leftover temporary or backup file would fail the check.
    EXPECT_EQ(folderContents(folder.path()), (std::vector<std::string> { "plan.png", "plan.xls" }));
    EXPECT_EQ(readFile(folder / "plan.png"), kPng);
    // Only inequality is checked, because the workbook bytes come from the recording applications.
    EXPECT_NE(readFile(folder / "plan.xls"), bytesOf("an older plan"));
}

TEST(HeadlessBuild, AFailedSaveLeavesTheOutputFolderAsItWas)
{
    TemporaryFolder folder;
    RecordingFactory factory;
    writeFile(folder / "plan.xls", "an older plan");
    // Makes the recorder's SaveAs step fail; the expected message below is the text of that
    // failure.
    factory.recorder().failing.insert("SaveAs");

    EXPECT_EQ(failure(request(folder.path(), false), factory), "SaveAs failed on purpose.");

    EXPECT_EQ(folderContents(folder.path()), (std::vector<std::string> { "plan.xls" }));
    EXPECT_EQ(readFile(folder / "plan.xls"), bytesOf("an older plan"));
}

TEST(HeadlessBuild, AFileThatCannotTakeItsNameLeavesEveryEarlierFileAsItWas)
{
    // A folder in a file's place refuses it. The workbook takes its name first, so when the
    // picture is refused the earlier workbook must come back, or the new one go.
    struct Case {
        std::string refusing;
        std::string earlier; // the other file's earlier version, if any
    };
    // Three cases: the workbook refused with an earlier picture present; the picture refused with
    // an earlier workbook present; and the picture refused with nothing earlier, where the new
    // workbook must be removed.
    const Case cases[] = { { "plan.xls", "plan.png" }, { "plan.png", "plan.xls" }, { "plan.png", "" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusing + " refuses, earlier: " + c.earlier);
        TemporaryFolder folder;
        RecordingFactory factory;
        // An empty directory under the file's name makes writing that file fail.
        fs::create_directory(folder / c.refusing);
        std::vector<std::string> expected = { c.refusing };
        if (!c.earlier.empty()) {
            writeFile(folder / c.earlier, "earlier");
            expected.push_back(c.earlier);
            // Sorted because the comparison below is in order, e.g. {plan.png, plan.xls}.
            std::sort(expected.begin(), expected.end());
        }

        const std::string error = failure(request(folder.path(), true), factory);

        // rfind at 0 tests that the error starts with this prefix; the text after the colon is
        // left free.
        EXPECT_EQ(error.rfind("Could not write \"" + (folder / c.refusing).string() + "\": ", 0), 0u) << error;
        EXPECT_EQ(folderContents(folder.path()), expected);
        if (!c.earlier.empty()) {
            EXPECT_EQ(readFile(folder / c.earlier), bytesOf("earlier"));
        }
        // The refusing directory must still be empty afterwards, so nothing was written into it.
        EXPECT_TRUE(fs::is_empty(folder / c.refusing));
    }
}

TEST(HeadlessBuild, BuildsFromTheItemListOfTheRequest)
{
    TemporaryFolder folder;
    RecordingFactory factory;
    BuildRequest withGrants = request(folder.path(), false);
    withGrants.items.assign(kDefaultItemNames.begin(), kDefaultItemNames.end());
    // Inserted at index 3 so that it directly follows the default list's third name, which the
    // check below requires to be Cash Sales.
    withGrants.items.insert(withGrants.items.begin() + 3, "Grants from the county");

    // An empty painter and no picture path, so only the workbook is written, as a real file that
    // openXlsFile can read.
    runHeadlessBuild(std::move(withGrants), factory, {});

    const engine::Workbook built = xls::openXlsFile((folder / "plan.xls").string());
    const engine::Sheet& sheet = built.sheet(0);
    std::vector<std::string> texts;
    // Collects only the string cells of the used range, in visiting order, so the label after Cash
    // Sales in that order is the inserted name.
    sheet.forEachContent(sheet.usedRange(), [&](engine::CellPosition, const engine::CellContent& content) {
        if (const auto* text = std::get_if<std::string>(&content)) {
            texts.push_back(*text);
        }
    });
    const auto cashSales = std::find(texts.begin(), texts.end(), "Cash Sales");
    ASSERT_NE(cashSales, texts.end());
    EXPECT_EQ(*std::next(cashSales), "Grants from the county");
}

} // namespace
} // namespace penmoor
