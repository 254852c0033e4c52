#include "automation/contract/error.h"
#include "automation/picturefile.h"
#include "tests/support/errortext.h"
#include "tests/support/temporaryfolder.h"
#include "tests/support/xls/files.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace penmoor {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::TemporaryFolder;
using xls::test::readFile;
using xls::test::writeFile;

std::string failure(const std::function<void()>& action)
{
    return test::failure<std::runtime_error>(action);
}

void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// 3 x 2 pixels, so that each stored row carries padding; opaque, as a bitmap gives them back.
const xl::Picture kPicture { 3, 2, { 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF123456, 0xFFFFFFFF, 0xFF000000 } };

// The layout of the bytes is checked by reading the file with Qt in the painter tests.
TEST(PictureFile, GivesBackThePictureItWroteAndWritesNoBrokenOne)
{
    TemporaryFolder folder;
    writePictureFile(folder / "temp.bmp", kPicture);
    const xl::Picture loaded = loadPictureFile(folder / "temp.bmp");
    EXPECT_EQ(loaded.width, kPicture.width);
    EXPECT_EQ(loaded.height, kPicture.height);
    EXPECT_EQ(loaded.pixels, kPicture.pixels);
    EXPECT_EQ(loaded.pixelRatio, 1.0);

    // A picture drawn for a scaled screen keeps its ratio as the file's resolution.
    xl::Picture sharp = kPicture;
    sharp.pixelRatio = 1.5;
    writePictureFile(folder / "sharp.bmp", sharp);
    EXPECT_EQ(loadPictureFile(folder / "sharp.bmp").pixelRatio, 1.5);

    // An empty picture, or one whose pixels do not fill its size, writes no file.
    for (const xl::Picture& broken : { xl::Picture {}, xl::Picture { 3, 3, { 0 } } }) {
        EXPECT_THROW(writePictureFile(folder / "broken.bmp", broken), xl::Error);
        EXPECT_FALSE(fs::exists(folder / "broken.bmp"));
    }
}

TEST(PictureFile, RefusesWhatIsNoPictureOfOurs)
{
    TemporaryFolder folder;
    writePictureFile(folder / "good.bmp", kPicture);
    const std::vector<std::uint8_t> good = readFile(folder / "good.bmp");

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    std::vector<Case> cases;
    cases.push_back({ "empty", {}, "it is not a bitmap file" });
    auto truncated = good;
    truncated.resize(good.size() - 1);
    cases.push_back({ "truncated", truncated, "the file is shorter than its picture" });
    auto deep = good;
    deep[28] = 32;
    cases.push_back({ "32 bits", deep, "it is not an uncompressed bitmap of 24 bits per pixel" });
    // Stored top-down (negative height) or beyond what a sheet picture can be.
    auto topDown = good;
    put32(topDown, 22, static_cast<std::uint32_t>(-2));
    cases.push_back({ "top-down", topDown, "its size is not that of a sheet picture" });
    auto huge = good;
    put32(huge, 18, 30000);
    put32(huge, 22, 30000);
    cases.push_back({ "beyond the picture bound", huge, "its size is not that of a sheet picture" });
    auto misplaced = good;
    put32(misplaced, 10, 0xFFFFFFF0u);
    cases.push_back({ "pixels beyond the end", misplaced, "the file is shorter than its picture" });

    for (const Case& c : cases) {
        const fs::path file = folder / "bad.bmp";
        writeFile(file, c.bytes);
        EXPECT_EQ(failure([&] { loadPictureFile(file); }),
            "The sheet picture \"" + file.string() + "\" cannot be loaded: " + c.reason + ".")
            << c.name;
    }
    // A missing file, and a folder that nothing can be written into, give the system's reason.
    EXPECT_THAT(failure([&] { loadPictureFile(folder / "missing.bmp"); }), HasSubstr("No such file or directory"));
    EXPECT_THAT(failure([&] { writePictureFile(folder / "missing" / "temp.bmp", kPicture); }),
        HasSubstr("No such file or directory"));
}

} // namespace
} // namespace penmoor
