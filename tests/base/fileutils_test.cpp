/*
 * Tests FileExists, DeleteFile and pathFromUtf8 in a fresh temporary folder, which SetUp fills
 * with a file book.xls and a subfolder sub. Cases that need symbolic links run only where makeLink
 * succeeds. FileExists must be true only for a readable regular file, reached directly or through
 * a link. DeleteFile must remove files and links, and must do nothing, without throwing, for
 * missing paths, empty paths, paths with a NUL, and folders.
 */
#include "base/fileutils.h"
#include "tests/support/temporaryfolder.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

namespace fs = std::filesystem;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(folder / "sub");
        write(folder / "book.xls");
    }

    // The temporary stream is flushed and closed at the end of the full expression, so the file is
    // complete when write returns.
    static void write(const fs::path& path) { std::ofstream(path) << "data"; }

    // Symbolic links need a privilege on Windows; where the system makes none, the cases with
    // links are left out.
    static bool makeLink(const fs::path& target, const fs::path& link)
    {
        std::error_code error;
        // The error_code overload turns a refused link into a false result instead of an
        // exception.
        fs::create_symlink(target, link, error);
        return !error;
    }

    testing::TemporaryFolder temporary;
    // Members are initialised in declaration order, so temporary already exists when its path is
    // read here.
    const fs::path folder = temporary.path();
};

TEST_F(FileUtilsTest, FileExistsOnlyForReadableFiles)
{
    const bool links
        = makeLink(folder / "book.xls", folder / "link.xls") && makeLink(folder / "gone.xls", folder / "dangling.xls");
    // Appending std::string(1, '\0') puts a real NUL inside the path text, which a plain literal
    // would end at.
    const std::string withNul = (folder / "book.xls").string() + std::string(1, '\0') + "x";

    struct Case {
        fs::path path;
        bool exists;
    };
    std::vector<Case> cases = {
        { folder / "book.xls", true },
        { fs::path(), false },
        { folder / "missing.xls", false },
        { folder / "no-such-folder" / "book.xls", false },
        { folder / "book.xls" / "inside", false },
        { folder / "sub", false },
        { fs::path(withNul), false },
        { folder / "book.xls" / "", false },
    };
    if (links) {
        cases.push_back({ folder / "link.xls", true });
        cases.push_back({ folder / "dangling.xls", false });
    }
    for (const Case& c : cases) {
        EXPECT_EQ(FileExists(c.path), c.exists) << c.path;
    }
}

TEST_F(FileUtilsTest, DeleteFileRemovesFilesAndIgnoresEverythingElse)
{
    if (makeLink(folder / "book.xls", folder / "link.xls")) {
        DeleteFile(folder / "link.xls");
        // symlink_status looks at the link itself, so this shows the link is gone rather than that
        // its target is.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "link.xls")));
        EXPECT_TRUE(fs::exists(folder / "book.xls")) << "deleting a link keeps its target";
    }
    write(folder / "other.xls");

    DeleteFile(folder / "other.xls");
    EXPECT_FALSE(fs::exists(folder / "other.xls"));

    // None of these may throw, delete anything or remove a folder.
    DeleteFile(folder / "missing.xls");
    DeleteFile(folder / "no-such-folder" / "book.xls");
    DeleteFile(fs::path());
    // The path ends in a NUL character after a real file's name, and that file must survive.
    DeleteFile(fs::path((folder / "book.xls").string() + std::string(1, '\0')));
    DeleteFile(folder / "sub");
    EXPECT_TRUE(fs::is_directory(folder / "sub"));
    EXPECT_TRUE(fs::exists(folder / "book.xls"));
}

TEST_F(FileUtilsTest, Utf8PathsNameTheSameFileAsTheirText)
{
    const fs::path path = folder / pathFromUtf8("Zahlungsfluß 2013 – März.xls");
    write(path);
    EXPECT_TRUE(FileExists(path));
    // Compares the path's own filename as UTF-8 with the source text, showing that pathFromUtf8
    // loses no character.
    EXPECT_TRUE(path.filename().u8string() == u8"Zahlungsfluß 2013 – März.xls");
    DeleteFile(path);
    EXPECT_FALSE(FileExists(path));
}

} // namespace
} // namespace penmoor
