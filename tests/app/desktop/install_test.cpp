/*
 * Installs the build tree once into a temporary prefix with cmake --install and checks the layout.
 * Both programs go in their own folder under the library directory, with relative links to them in
 * bin, and the splash picture and guide sit beside them. The desktop entry and icons go under
 * share. A separate test builds a Debian package with cpack and reads its file list and Depends
 * field with dpkg-deb. Each shell command quotes its paths and sends its output to a log, which a
 * failed assertion prints.
 */
#include "tests/support/temporaryfolder.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

namespace fs = std::filesystem;

using testing::readText;

class InstallTest : public ::testing::Test {
protected:
    // Runs once for the whole suite. The status is stored, not asserted, so each test can report a
    // failed install together with its log.
    static void SetUpTestSuite()
    {
        prefix = std::make_unique<testing::TemporaryFolder>();
        const std::string command = std::string("\"") + PENMOOR_CMAKE_COMMAND + "\" --install \"" + PENMOOR_BINARY_DIR
            + "\" --prefix \"" + prefix->path().string() + "\" > \"" + (prefix->path() / "install.log").string()
            + "\" 2>&1";
        installStatus = std::system(command.c_str());
    }
    static void TearDownTestSuite() { prefix.reset(); }

    // installStatus starts at -1, so if suite setup never ran, every test fails too.
    void SetUp() override { ASSERT_EQ(installStatus, 0) << readText(prefix->path() / "install.log"); }

    static fs::path programFolder() { return prefix->path() / PENMOOR_INSTALL_LIBDIR / "penmoor"; }

    // One installation for all tests, in a prefix of its own.
    static inline std::unique_ptr<testing::TemporaryFolder> prefix;
    static inline int installStatus = -1;
};

TEST_F(InstallTest, BothProgramsLiveInTheirOwnFolderWithTheSplashPicture)
{
    for (const char* program : { "penmoor", "penmoor-build" }) {
        SCOPED_TRACE(program);
        const fs::path installed = programFolder() / program;
        EXPECT_TRUE(fs::is_regular_file(installed));
        // The owner execute bit must be set, so the installed file can be run.
        EXPECT_NE(fs::status(installed).permissions() & fs::perms::owner_exec, fs::perms::none);
        // The command on the path is a relative link into the program folder, which is where
        // the program looks for its own files.
        const fs::path command = prefix->path() / "bin" / program;
        ASSERT_TRUE(fs::is_symlink(command));
        // A relative target keeps the link valid if the prefix tree moves, and equivalent checks
        // that it resolves to the installed program.
        EXPECT_TRUE(fs::read_symlink(command).is_relative());
        EXPECT_TRUE(fs::equivalent(command, installed));
    }
    EXPECT_TRUE(fs::is_regular_file(programFolder() / "Splash" / "penmoor-splash@2x.png"));
    EXPECT_TRUE(fs::is_regular_file(programFolder() / "userguide.html"));
    EXPECT_FALSE(fs::exists(programFolder() / "penmoor-build-tree")) << "an installed program is no development run";
}

TEST_F(InstallTest, TheDesktopEntryAndIconPutPenmoorInTheApplicationMenu)
{
    const std::string entry = readText(prefix->path() / "share" / "applications" / "penmoor.desktop");
    // The file must start with the group header. Each key line is then searched with a newline on
    // both sides, so part of a longer line cannot match.
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0U);
    for (const char* line : { "\nType=Application\n", "\nName=Penmoor\n", "\nExec=penmoor\n", "\nIcon=penmoor\n",
             "\nTerminal=false\n", "\nCategories=Office;Finance;\n" }) {
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    }
    for (const char* size : { "16x16", "32x32", "48x48", "64x64", "128x128", "256x256" }) {
        // One PNG icon for each hicolor size, from 16 to 256 pixels.
        EXPECT_TRUE(fs::is_regular_file(prefix->path() / "share" / "icons" / "hicolor" / size / "apps" / "penmoor.png"))
            << size;
    }
}

// Runs a command, its output into a file of the folder; true when it succeeded.
bool runInto(const std::string& command, const fs::path& output)
{
    // std::system returns the shell's status; zero means the command succeeded.
    return std::system((command + " > \"" + output.string() + "\" 2>&1").c_str()) == 0;
}

TEST(DebianPackage, InstallsBothProgramsAndTheGuideAndDeclaresWhatTheyNeed)
{
    const testing::TemporaryFolder out;
    const fs::path log = out.path() / "cpack.log";
    // cpack runs from the build directory and writes the package into the temporary folder.
    ASSERT_TRUE(runInto(std::string("cd \"") + PENMOOR_BINARY_DIR + "\" && \"" + PENMOOR_CPACK_COMMAND
            + "\" -G DEB -B \"" + out.path().string() + "\"",
        log))
        << readText(log);
    fs::path package;
    // The package name is not fixed in advance: the last .deb found in the folder is used.
    for (const auto& entry : fs::directory_iterator(out.path())) {
        if (entry.path().extension() == ".deb") {
            package = entry.path();
        }
    }
    ASSERT_FALSE(package.empty()) << readText(log);

    const fs::path contents = out.path() / "contents.txt";
    ASSERT_TRUE(runInto("dpkg-deb --contents \"" + package.string() + "\"", contents));
    const std::string listed = readText(contents);
    for (const char* file :
        { "./usr/bin/penmoor -> ", "./usr/bin/penmoor-build -> ", "./usr/lib/penmoor/userguide.html",
            "./usr/share/applications/penmoor.desktop", "./usr/share/icons/hicolor/256x256/apps/penmoor.png" }) {
        EXPECT_NE(listed.find(file), std::string::npos) << file;
    }
    const fs::path depends = out.path() / "depends.txt";
    ASSERT_TRUE(runInto("dpkg-deb --field \"" + package.string() + "\" Depends", depends));
    // The windows need Qt's libraries and its platform plugins, which Debian packs apart.
    for (const char* needed : { "libqt6widgets6", "qt6-qpa-plugins" }) {
        EXPECT_NE(readText(depends).find(needed), std::string::npos) << needed;
    }
}

} // namespace
} // namespace penmoor
