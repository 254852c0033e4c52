/*
 * Tests the naming and claiming of temporary files, using scripted draws so that every name is
 * known in advance. temporaryWorkbookName turns eight draws into eight digits.
 * claimTemporaryWorkbook must create a new file without touching or following anything already
 * under a drawn name, and must fail instead of looping. PrivateFolder must create an owner-only
 * folder under a free name and remove it, contents included, when destroyed.
 */
#include "automation/temporaryworkbook.h"
#include "base/newentry.h"
#include "base/privatefolder.h"
#include "base/utf8path.h"
#include "tests/automation/scriptedrandom.h"
#include "tests/support/errortext.h"
#include "tests/support/temporaryfolder.h"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace penmoor {
namespace {

namespace fs = std::filesystem;
using testing::drawsForDigits;
using testing::readText;
using testing::scriptedRandom;
using testing::TemporaryFolder;
using testing::writeText;

TEST(TemporaryWorkbookName, MapsEachDrawToADigitFromOneToNine)
{
    struct Case {
        double draw;
        char digit;
    };
    // A draw in [k/9, (k+1)/9) gives digit k+1. Just below 1/9 still gives '1', exactly 1/9 gives
    // '2', and the largest double below 1 gives '9'.
    const Case cases[] = {
        { 0.0, '1' },
        { 1.0 / 9.0 - 1e-12, '1' },
        { 1.0 / 9.0, '2' },
        { 0.9999999999999999, '9' },
    };
    for (const Case& c : cases) {
        // A single scripted value repeats, so all eight digits are the same.
        EXPECT_EQ(temporaryWorkbookName(scriptedRandom({ c.draw })), "qarnet" + std::string(8, c.digit) + ".xls")
            << c.draw;
    }
    EXPECT_EQ(temporaryWorkbookName(scriptedRandom(drawsForDigits("12345678"))), "qarnet12345678.xls");
}

TEST(ClaimTemporaryWorkbook, DrawsANewNameAtOnceWhenTheNameIsTaken)
{
    TemporaryFolder folder;
    writeText(folder / "qarnet11111111.xls", "the user's own file");
    fs::create_directory(folder / "qarnet22222222.xls");
#ifndef _WIN32
    // A link planted under the name must not be followed, not even a dangling one.
    fs::create_symlink(folder / "elsewhere.xls", folder / "qarnet33333333.xls");
#endif
    std::vector<double> draws;
    // Each taken name uses up its eight draws, and the next eight draws give the next name to try.
    for (const char* digits : { "11111111", "22222222", "33333333", "44444444" }) {
        const std::vector<double> d = drawsForDigits(digits);
        draws.insert(draws.end(), d.begin(), d.end());
    }
    const fs::path claimed = claimTemporaryWorkbook(folder.path(), scriptedRandom(draws));
#ifdef _WIN32
    // No link is planted on Windows, so the third name is already free.
    EXPECT_EQ(claimed, folder / "qarnet33333333.xls");
#else
    EXPECT_EQ(claimed, folder / "qarnet44444444.xls");
    // The dangling link was not followed, so nothing was created at its target.
    EXPECT_FALSE(fs::exists(folder / "elsewhere.xls"));
#endif
    EXPECT_EQ(readText(folder / "qarnet11111111.xls"), "the user's own file");
}

// Folder names reach the system as what they are, not through a narrow code page, on Windows
// too; a failure names the folder in UTF-8.
TEST(ClaimTemporaryWorkbook, WorksInAFolderWithNonAsciiLetters)
{
    TemporaryFolder folder;
    const fs::path letters = folder.file("Überschuss 現金");
    fs::create_directory(letters);
    const fs::path claimed = claimTemporaryWorkbook(letters, scriptedRandom(drawsForDigits("13572468")));
    EXPECT_EQ(claimed, letters / "qarnet13572468.xls");
    EXPECT_TRUE(fs::is_regular_file(claimed));
}

TEST(ClaimTemporaryWorkbook, FailsWithTheFolderNamedInsteadOfSpinning)
{
    TemporaryFolder folder;
    const fs::path missing = folder.file("Ärger");
    // The folder does not exist, so creation fails, and the message names the folder as UTF-8
    // text.
    EXPECT_THAT(test::failure<std::runtime_error>([&] { claimTemporaryWorkbook(missing, scriptedRandom({ 0.5 })); }),
        ::testing::StartsWith("Could not create the temporary workbook in \"" + utf8Text(missing) + "\": "));
    // A source that draws the same taken name for ever ends in an error, not a hang.
    writeText(folder / "qarnet55555555.xls", "");
    // 0.5 always draws the digit 5, and that name is taken, so claiming must stop after a bounded
    // number of tries.
    EXPECT_THROW(claimTemporaryWorkbook(folder.path(), scriptedRandom({ 0.5 })), std::runtime_error);
}

TEST(PrivateFolder, IsTheUsersOwnUnderAFreeNameAndGoesWithItsContents)
{
    TemporaryFolder parent;
    fs::create_directory(parent / "penmoor-111111111111");
    writeText(parent / "penmoor-111111111111" / "keep", "someone else's");
    // Twelve draws of 0.1 give the digit 1, a name that is already taken; the next twelve, of 0.2,
    // give the digit 2.
    std::vector<double> draws(12, 0.1);
    draws.insert(draws.end(), 12, 0.2);
    fs::path made;
    {
        PrivateFolder folder(parent.path(), scriptedRandom(draws));
        made = folder.path();
        EXPECT_EQ(made, parent / "penmoor-222222222222");
        ASSERT_TRUE(fs::is_directory(made));
#ifndef _WIN32
        // owner_all gives read, write and execute to the owner alone.
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
#endif
        writeText(made / "book.xlsx", "a workbook in the making");
    }
    // Leaving the block destroyed the PrivateFolder, which removed the folder even though a file
    // was still in it.
    EXPECT_FALSE(fs::exists(made));
    // The folder that already held the first name was left as it was.
    EXPECT_EQ(readText(parent / "penmoor-111111111111" / "keep"), "someone else's");
    // A missing parent makes the constructor throw instead of returning an object that has no
    // folder.
    EXPECT_THROW(PrivateFolder(parent / "missing", scriptedRandom({ 0.5 })), std::runtime_error);
}

} // namespace
} // namespace penmoor
