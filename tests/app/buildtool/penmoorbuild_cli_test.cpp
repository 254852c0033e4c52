/*
 * Runs the built penmoor-build as a child process and checks its exit status, its standard output
 * and error, and what it leaves in the output folder. Refused input gives status 2 and writes
 * nothing. A picture build that cannot paint gives status 1 and leaves the earlier plan alone.
 * expectFailedPictureBuild runs a copy of the program from a folder of its own, so each test
 * decides which files sit beside it.
 */
#include "tests/app/buildtool/penmoorbuild.h"
#include "tests/support/temporaryfolder.h"
#include "tests/support/xls/files.h"

#include <gtest/gtest.h>

namespace penmoor {
namespace {

namespace fs = std::filesystem;
using testing::runPenmoorBuild;
using testing::TemporaryFolder;
using xls::test::folderContents;
using xls::test::readFile;
using xls::test::writeFile;

TEST(PenmoorBuildCli, HelpDocumentsTheInterfaceAndWritesNothing)
{
    const auto result = runPenmoorBuild({ "--help" });
    EXPECT_EQ(result.exitCode, 0);
    // The help text must begin with the usage line, and standard error must stay empty.
    EXPECT_EQ(result.output.rfind("Usage: penmoor-build [--company TEXT]", 0), 0u) << result.output;
    EXPECT_EQ(result.errors, "");
}

TEST(PenmoorBuildCli, RefusesBadInputWithStatusTwoBeforeWritingAnything)
{
    TemporaryFolder folder;
    const std::string out = (folder / "plan.xls").string();
    writeFile(folder / "items.txt", "Cash on Hand (beginning of month)\nab\n");
    // One refusal of each kind; the command line tests check every message.
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    // Each problem is matched as a substring, so only the end of the missing folder's path is
    // given.
    const std::vector<Case> cases = {
        { { "--by-week", "0", "-o", out }, "--by-week: \"0\" is not a number of weeks from 1 to 100." },
        { { "--items", (folder / "items.txt").string(), "-o", out }, "line 2: the name \"ab\" is shorter than 3" },
        { { "-o", (folder / "missing" / "plan.xls").string() }, "/missing\" does not exist." },
    };
    for (const Case& c : cases) {
        const auto result = runPenmoorBuild(c.args);
        EXPECT_EQ(result.exitCode, 2) << c.problem;
        EXPECT_EQ(result.errors.rfind("penmoor-build: ", 0), 0u) << result.errors;
        EXPECT_NE(result.errors.find(c.problem), std::string::npos) << result.errors;
        EXPECT_EQ(result.output, "");
        // Only items.txt remains, so no case created plan.xls or the missing folder.
        EXPECT_EQ(folderContents(folder.path()), (std::vector<std::string> { "items.txt" })) << c.problem;
    }
}

// A picture build run from a copy of penmoor-build in a folder of its own, with or without the
// program beside it that paints: it fails with status 1 and leaves the earlier plan alone.
void expectFailedPictureBuild(const fs::path& program, const std::string& reason)
{
    TemporaryFolder folder;
    writeFile(folder / "plan.xls", "an older plan");

    // The copy is run directly instead of through runPenmoorBuild, so only what sits in the copy's
    // folder is found beside it.
    const auto result = xls::test::runCommand({ (program / "penmoor-build").string(), "--picture",
        (folder / "plan.png").string(), "-o", (folder / "plan.xls").string() });

    // Status 1 separates a failed build from refused input, which gives 2.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errors.rfind("penmoor-build: the build failed: ", 0), 0u) << result.errors;
    EXPECT_NE(result.errors.find(reason), std::string::npos) << result.errors;
    EXPECT_EQ(folderContents(folder.path()), (std::vector<std::string> { "plan.xls" }));
    EXPECT_EQ(readFile(folder / "plan.xls"), xls::test::bytesOf("an older plan"));
}

TEST(PenmoorBuildCli, WithoutAPlatformToPaintWithThePictureBuildFailsWithStatusOne)
{
    // The programs beside a qt.conf that points Qt at an empty plugin folder.
    TemporaryFolder program;
    fs::copy_file(PENMOOR_BUILD_PROGRAM, program / "penmoor-build");
    fs::copy_file(PENMOOR_PICTURE_PROGRAM, program / fs::path(PENMOOR_PICTURE_PROGRAM).filename());
    // The Plugins path is relative to the folder that holds qt.conf, and no plugins folder is
    // created there, so no platform plugin can load.
    writeFile(program / "qt.conf", "[Paths]\nPlugins = plugins\n");
    expectFailedPictureBuild(program.path(), "platform plugin");
}

TEST(PenmoorBuildCli, WithoutItsPictureProgramThePictureBuildFailsWithStatusOne)
{
    TemporaryFolder program;
    fs::copy_file(PENMOOR_BUILD_PROGRAM, program / "penmoor-build");
    // No picture program is copied beside it, so starting that program fails and its name appears
    // in the error.
    expectFailedPictureBuild(program.path(), "penmoor-build-picture\" that makes the picture cannot be started: ");
}

} // namespace
} // namespace penmoor
