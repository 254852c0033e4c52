/*
 * Tests replaceFileContents and replaceFileWith, which put new bytes in place of a file's
 * contents. Each test works in the fixture's temporary folder. After every call it checks both the
 * target's text and the list of names in the folder, so a temporary file left beside the target
 * fails the test as surely as wrong contents. Failures are checked by comparing the returned
 * error_code with a std::errc value, and the old contents must survive them. replaceFileWith hands
 * a NewFile to a callback, and the callback's returned error or thrown exception decides whether
 * the target is replaced.
 */
#include "base/filereplace.h"
#include "tests/support/temporaryfolder.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace penmoor {
namespace {

namespace fs = std::filesystem;

using testing::namesIn;
using testing::readText;
using testing::writeText;
using Names = std::vector<std::string>;

class FileReplaceTest : public ::testing::Test {
protected:
    testing::TemporaryFolder folder;
    // bytes and asText hold the same nine bytes. The string is built with an explicit length of 9
    // so that its embedded zero byte is kept rather than ending the literal.
    const std::vector<std::uint8_t> bytes { 0xD0, 0xCF, 0x11, 0xE0, '\r', '\n', 0x00, 0x1A, 0xFF };
    const std::string asText { "\xD0\xCF\x11\xE0\r\n\0\x1A\xFF", 9 };
};

TEST_F(FileReplaceTest, WritesANewFileOrReplacesAnOldOneLeavingNothingBeside)
{
    const fs::path target = folder / "plan.xls";
    // An empty error_code converts to false, so EXPECT_FALSE means success; here the target does
    // not exist yet and is created.
    EXPECT_FALSE(replaceFileContents(target, bytes));
    EXPECT_EQ(readText(target), asText);

    // The old contents are longer than the new nine bytes, so the check below shows that no tail
    // of the old file survives.
    writeText(target, "an older and much longer plan than the new one");
    EXPECT_FALSE(replaceFileContents(target, bytes));
    EXPECT_EQ(readText(target), asText);

    // An empty byte list leaves an empty file in place rather than removing the target.
    EXPECT_FALSE(replaceFileContents(target, {}));
    EXPECT_EQ(readText(target), "");
    EXPECT_EQ(namesIn(folder.path()), Names { "plan.xls" });
}

// The new file beside the target has a short name of its own, so a target whose name is as long
// as the system allows is replaced like any other.
TEST_F(FileReplaceTest, ReplacesAFileWhoseNameIsAsLongAsTheSystemAllows)
{
    // On Windows the limit becomes 258 minus the folder path's length, the extra 1 being the
    // separator. For a 100-character folder that gives min(255, 158) = 158, and the full path is
    // then 100 + 1 + 158 = 259 characters.
    std::size_t length = 255;
#ifdef _WIN32
    // There the whole path must also stay within MAX_PATH (260 characters with the final NUL).
    length = std::min<std::size_t>(length, 259 - folder.path().wstring().size() - 1);
#endif
    // Four characters are kept back for ".xls", so the name is exactly length characters long.
    const std::string name = std::string(length - 4, 'p') + ".xls";
    const fs::path target = folder / name;
    writeText(target, "last year's plan");
    // ASSERT rather than EXPECT: if the system would not take the long name, nothing below means
    // anything.
    ASSERT_EQ(readText(target), "last year's plan");

    EXPECT_FALSE(replaceFileContents(target, bytes));
    EXPECT_EQ(readText(target), asText);
    EXPECT_EQ(namesIn(folder.path()), Names { name });
}

TEST_F(FileReplaceTest, AFailureLeavesTheTargetAsItWasAndNothingBeside)
{
    const fs::path plans = folder / "plans";
    fs::create_directory(plans);
    writeText(plans / "inside.txt", "kept");
    const struct {
        fs::path target;
        std::errc reason;
    } cases[] = {
        { folder / "missing" / "plan.xls", std::errc::no_such_file_or_directory },
        { plans, std::errc::is_a_directory },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(replaceFileContents(c.target, bytes), std::make_error_code(c.reason)) << c.target;
    }
    // Neither failure may create anything in the folder or inside plans, nor touch the file
    // already there.
    EXPECT_EQ(namesIn(folder.path()), Names { "plans" });
    EXPECT_EQ(namesIn(plans), Names { "inside.txt" });
    EXPECT_EQ(readText(plans / "inside.txt"), "kept");
}

TEST_F(FileReplaceTest, AFolderThatMayNotBeWrittenKeepsItsFile)
{
    const fs::path locked = folder / "locked";
    fs::create_directory(locked);
    writeText(locked / "plan.xls", "last year's plan");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    // The probe tries to create a file in the read-only folder. If that succeeds, the permissions
    // are not enforced for this user and the test is skipped.
    const bool enforced = !std::ofstream(locked / "probe");
    if (!enforced) {
        fs::permissions(locked, fs::perms::owner_all);
        GTEST_SKIP() << "this user may write into read-only folders";
    }

    const std::error_code error = replaceFileContents(locked / "plan.xls", bytes);
    // Write access is given back straight after the call, before any check, so the folder is
    // writable again whatever the checks find.
    fs::permissions(locked, fs::perms::owner_all);

    EXPECT_EQ(error, std::make_error_code(std::errc::permission_denied));
    EXPECT_EQ(readText(locked / "plan.xls"), "last year's plan");
    EXPECT_EQ(namesIn(locked), Names { "plan.xls" });
}

#ifndef _WIN32
// A write that stops halfway, as on a full disk: the process's file size limit makes the
// system refuse the rest of the copy, whoever the user is.
TEST_F(FileReplaceTest, AWriteThatStopsHalfwayKeepsTheOldFileAndLeavesNothingBeside)
{
    const fs::path target = folder / "plan.xls";
    writeText(target, "last year's plan");
    const std::vector<std::uint8_t> large(256 * 1024, 0x42);

    // SIGXFSZ is ignored so that passing the size limit makes the write fail with EFBIG instead of
    // ending the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previousLimit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    rlimit small = previousLimit;
    // Only the soft limit is lowered, to 4096 bytes, while the data is 262,144 bytes, so the copy
    // stops after its first 4096 bytes.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::error_code error = replaceFileContents(target, large);
    // The limit and the handler are restored before any check, so the rest of the run writes
    // normally.
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(error, std::make_error_code(std::errc::file_too_large));
    EXPECT_EQ(readText(target), "last year's plan");
    EXPECT_EQ(namesIn(folder.path()), Names { "plan.xls" });
}
#endif

// A writer that fills the new file by its name: what it writes is what takes the target's
// place; a writer that gives up, by error or by exception, changes nothing.
TEST_F(FileReplaceTest, AFileFilledByAWriterReplacesTheTargetOnlyWhenComplete)
{
    const fs::path target = folder / "plan.xlsx";
    writeText(target, "last year's plan");
    const std::error_code full = std::make_error_code(std::errc::no_space_on_device);
    // The writer writes nothing and returns an error; replaceFileWith passes that same error back.
    EXPECT_EQ(replaceFileWith(target, [&](NewFile&) { return full; }), full);
    // This writer writes ten bytes and then throws. The exception reaches the caller, and the
    // returned value is discarded by the cast.
    EXPECT_THROW(static_cast<void>(replaceFileWith(target,
                     [](NewFile& file) -> std::error_code {
                         static_cast<void>(file.write(std::vector<std::uint8_t>(10, 0x41)));
                         throw std::runtime_error("the writer gave up");
                     })),
        std::runtime_error);
    EXPECT_EQ(readText(target), "last year's plan");
    EXPECT_EQ(namesIn(folder.path()), Names { "plan.xlsx" });

    const std::error_code written = replaceFileWith(target, [&](NewFile& file) {
        // An empty reopenablePath means the new file cannot be opened again by name, so the writer
        // falls back to NewFile::write.
        const fs::path byName = file.reopenablePath();
        if (byName.empty()) {
            return file.write(bytes); // a system without such names
        }
        // Binary mode and the explicit size write all nine bytes unchanged, including the zero
        // byte.
        std::ofstream(byName, std::ios::binary).write(asText.data(), static_cast<std::streamsize>(asText.size()));
        return std::error_code();
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(readText(target), asText);
    EXPECT_EQ(namesIn(folder.path()), Names { "plan.xlsx" });
}

TEST_F(FileReplaceTest, TheSuccessorKeepsWhoMayReadTheFileItReplaces)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows files take their folder's access list";
#endif
    const fs::path target = folder / "private.xls";
    writeText(target, "mine alone");
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    // The target is made readable and writable by its owner only, so the check below shows the
    // successor takes these exact bits.
    fs::permissions(target, ownerOnly);

    EXPECT_FALSE(replaceFileContents(target, bytes));
    EXPECT_EQ(fs::status(target).permissions(), ownerOnly);
    EXPECT_EQ(readText(target), asText);
}

} // namespace
} // namespace penmoor
