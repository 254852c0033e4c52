// Saving and opening files: failures leave nothing behind and say why, and unreadable content is
// named as such. How a complete file replaces the old one is the shell's file replacement tests'.
#include "spreadsheet/xls/xlsfile.h"
#include "spreadsheet/xls/xlswriter.h"
#include "tests/support/errortext.h"
#include "tests/support/temporaryfolder.h"
#include "tests/support/xls/files.h"
#include "tests/support/xls/sampleworkbooks.h"
#include "tests/support/xls/workbookcompare.h"

#include <gtest/gtest.h>

namespace penmoor::xls {
namespace {

using penmoor::testing::TemporaryFolder;

using namespace engine;
using test::folderContents;
using test::readFile;
using test::utf8;
using test::writeFile;

using ::penmoor::test::failure;

TEST(XlsFile, SavesAndOpensUnderAnyName)
{
    TemporaryFolder folder;
    const auto path = utf8(folder.file("Überschuss 現金 2013.xls"));
    const Workbook book = test::cashFlowSample();
    saveXlsFile(book, path);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string> { "Überschuss 現金 2013.xls" });
    EXPECT_EQ(test::workbookDifferences(book, openXlsFile(path)), "");
    EXPECT_EQ(readFile(folder.file("Überschuss 現金 2013.xls")), writeXls(book));
}

// Both failures must leave the folder holding only `kept.xls`, so neither the failed save nor the
// refused one may leave a partial or temporary file.
TEST(XlsFile, FailedSavesLeaveNothingBehindAndSayWhy)
{
    TemporaryFolder folder;
    const Workbook book = test::cashFlowSample();

    const auto missing = utf8(folder.file("no such folder") / "plan.xls");
    // The message quotes the path as given and ends with the system's reason.
    EXPECT_EQ(failure([&] { saveXlsFile(book, missing); }),
        "The workbook cannot be saved as \"" + missing + "\": No such file or directory.");

    // A workbook the format cannot hold leaves the existing file as it was.
    const auto kept = folder.file("kept.xls");
    writeFile(kept, "the old workbook");
    Workbook tooLong;
    // The 40000-character text at {1, 1} is what the message names as A1. It must be refused
    // before the old file's content is touched.
    tooLong.addSheet("S").setContent({ 1, 1 }, std::string(40000, 'x'));
    EXPECT_NE(failure([&] { saveXlsFile(tooLong, utf8(kept)); }).find("A1 is longer than 32767 characters"),
        std::string::npos);
    EXPECT_EQ(readFile(kept), test::bytesOf("the old workbook"));

    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string> { "kept.xls" });
}

// Three refusals: a missing file, bytes that are no compound file, and a real workbook cut to its
// first 3000 bytes.
TEST(XlsFile, OpenSaysWhyItCannot)
{
    TemporaryFolder folder;
    const auto missing = utf8(folder.file("missing.xls"));
    EXPECT_EQ(failure([&] { openXlsFile(missing); }),
        "The workbook \"" + missing + "\" cannot be opened: No such file or directory.");

    const auto text = folder.file("notes.xls");
    writeFile(text, std::string(2000, 'n'));
    EXPECT_EQ(failure([&] { openXlsFile(utf8(text)); }),
        utf8(text) + " is not a readable .xls workbook: the file does not start with the compound file signature.");

    const auto cut = folder.file("cut.xls");
    const auto bytes = writeXls(test::cashFlowSample());
    writeFile(cut, std::span(bytes).first(3000));
    // For the cut file only the prefix is checked; the reason after it depends on where the cut
    // falls.
    EXPECT_NE(failure([&] { openXlsFile(utf8(cut)); }).find(utf8(cut) + " is not a readable .xls workbook: "),
        std::string::npos);
}

} // namespace
} // namespace penmoor::xls
