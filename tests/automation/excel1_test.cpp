/*
 * Tests the spreadsheet-automation helpers against RecordingFactory, whose log shows which
 * operations ran and in what order. The helpers covered detect a running instance from the text
 * its Value gives, quit a newly created instance when its file cannot be opened, and take the
 * picture of a sheet's used range.
 */
#include "automation/contract/error.h"
#include "automation/excel1.h"
#include "tests/automation/recordingapplication.h"
#include "tests/support/temporaryfolder.h"

#include <fstream>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

using testing::RecordingFactory;
using testing::TemporaryFolder;

TEST(IsSpreadsheetRunning, IsTrueOnlyForARunningInstanceThatNamesItself)
{
    // Each case sets the text the running instance reports and whether reading it fails; an empty
    // text makes attachRunning throw, so there is nothing to attach to.
    struct Case {
        std::string runningValue;
        bool valueFails;
        bool expected;
    };
    const Case cases[] = {
        { "", false, false }, // nothing to attach to
        { "Microsoft Excel", false, true }, { "Penmoor spreadsheet", false, false },
        { "microsoft excel", false, false }, { "Microsoft Excel", true, false }, // its value cannot be read
    };
    // A fresh factory for each case keeps one case's log and failing operations out of the next.
    for (const Case& c : cases) {
        RecordingFactory factory;
        factory.recorder().runningValue = c.runningValue;
        if (c.valueFails) {
            factory.recorder().failing.insert("Value");
        }
        // The lower-case spelling and the failing Value both give false, so only the exact text
        // read without error counts.
        EXPECT_EQ(IsSpreadsheetRunning(factory), c.expected) << c.runningValue;
        for (const std::string& entry : factory.log()) {
            EXPECT_NE(entry, "Quit") << "the running instance is the user's and must stay";
        }
    }
}

TEST(OpenWorkbookInNewInstance, QuitsTheNewInstanceWhenTheFileCannotBeOpened)
{
    TemporaryFolder folder;
    RecordingFactory factory;
    // The file does not exist, so the built-in Open throws after the wrapper has logged the
    // attempt; Quit must follow it in the log.
    EXPECT_THROW(OpenWorkbookInNewInstance(factory, folder / "missing.xls"), xl::Error);
    EXPECT_EQ(factory.log(), (std::vector<std::string> { "create", "Workbooks.Open missing.xls", "Quit" }));
}

// A built-in application with a new workbook whose first sheet holds values at the cells.
std::unique_ptr<xl::Application> sheetWith(RecordingFactory& factory, const std::vector<std::string>& cells)
{
    std::unique_ptr<xl::Application> application = factory.create();
    application->Workbooks()->Add();
    // Writing a formula into each listed cell makes the used range the smallest block that spans
    // them all.
    for (const std::string& cell : cells) {
        application->Range(cell)->setFormulaR1C1("1");
    }
    return application;
}

TEST(SheetPicture, IsThePictureOfTheUsedRangeOrNoneForTheTopRowAlone)
{
    RecordingFactory factory;
    // The used range B3:C5; the test renderer draws 2 x 2 pixels a cell.
    const std::shared_ptr<const xl::Picture> picture
        = SheetPicture(*sheetWith(factory, { "B3", "C5" })->ActiveWorkbook());
    ASSERT_NE(picture, nullptr);
    // B3:C5 is 2 columns by 3 rows, and BlockPictureRenderer draws 2 pixels per cell, which gives
    // 4 x 6.
    EXPECT_EQ(picture->width(), 4);
    EXPECT_EQ(picture->height(), 6);
    EXPECT_EQ(takenPicture(picture), picture);

    // A sheet whose only value is in row 1 has no picture, and takenPicture throws rather than
    // pass the null on.
    const std::shared_ptr<const xl::Picture> none = SheetPicture(*sheetWith(factory, { "C1" })->ActiveWorkbook());
    EXPECT_EQ(none, nullptr);
    EXPECT_THROW(takenPicture(none), xl::Error);
}

} // namespace
} // namespace penmoor
