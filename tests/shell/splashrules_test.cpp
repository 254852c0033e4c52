/*
 * Tests the two rules behind the splash: whether the stored ShowAgain value asks for it, and which
 * file in the program's Splash folder is the picture. Each case uses a fresh in-memory store or a
 * temporary folder.
 */
#include "model/memorysettingsstore.h"
#include "shell/splashrules.h"
#include "tests/support/temporaryfolder.h"

#include <fstream>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

namespace fs = std::filesystem;

TEST(SplashRules, ShowsOnlyWhenTheStoredNumberIsZero)
{
    struct Case {
        std::optional<std::string> stored;
        bool shown;
    };
    // Only "1" and "2" hide the splash. An absent, empty or "0.0" value shows it, and so does
    // "1abc", so a value with trailing text is not read by its leading digit.
    const std::vector<Case> cases = {
        { std::nullopt, true },
        { "0", true },
        { "1", false },
        { "2", false },
        { "0.0", true },
        { "", true },
        { "1abc", true },
    };
    for (const Case& c : cases) {
        MemorySettingsStore settings;
        if (c.stored) {
            settings.write("ShowAgain", *c.stored);
        }
        // value_or labels the absent case in failure output.
        EXPECT_EQ(isSplashWanted(settings), c.shown) << c.stored.value_or("(absent)");
    }
}

TEST(SplashRules, PicksTheFirstVisibleFileOfTheSplashFolderByName)
{
    testing::TemporaryFolder program;
    EXPECT_EQ(splashPicturePath(program.path()), fs::path()) << "no Splash folder";

    const fs::path splash = program / "Splash";
    fs::create_directory(splash);
    EXPECT_EQ(splashPicturePath(program.path()), fs::path()) << "empty Splash folder";

    // ".hidden" and "0-folder" both sort before every other name, yet neither is picked: folders
    // and hidden files are passed over.
    fs::create_directory(splash / "0-folder");
    std::ofstream(splash / ".hidden") << "";
    EXPECT_EQ(splashPicturePath(program.path()), fs::path()) << "only a folder and a hidden file";

    std::ofstream(splash / "b.png") << "";
    std::ofstream(splash / "a.jpg") << "";
    std::ofstream(splash / "c.bmp") << "";
    // Written in the order b, a, c, yet a.jpg wins, so the choice is by name, not by creation
    // order; empty files count, so content is not checked here.
    EXPECT_EQ(splashPicturePath(program.path()), splash / "a.jpg");
}

} // namespace
} // namespace penmoor
