/*
 * Tests the text of an error report and ReportingProcedure, which runs numbered steps and turns an
 * exception from a step into a report carrying its location and step number. Expected reports are
 * registered on ScriptedDialogs before the steps that should raise them are run.
 */
#include "shell/errorreport.h"
#include "tests/support/scripteddialogs.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

using testing::ScriptedDialogs;

TEST(ErrorReportText, IsComposedByteForByte)
{
    struct Case {
        std::string description;
        std::string_view location;
        int line;
        std::string expected;
    };
    const std::vector<Case> cases = {
        { "Permission denied", errorlocation::Form2PushButton6Click, 104,
            std::string("Permission denied\r\nin Quarrytab11/7/2013.Form2.PushButton6_Click at line 104\r\r")
                + testing::screenshotRequest() },
        { "", errorlocation::GenerateReport0, 112,
            std::string("\r\nin Quarrytab11/7/2013.TwelveMonthCashFlow.GenerateReport0 at line 112\r\r")
                + testing::screenshotRequest() },
        { "Subscript out of range", errorlocation::Form1PushButton2Click, 0,
            std::string("Subscript out of range\r\nin Quarrytab11/7/2013.Form1.PushButton2_Click at line 0\r\r")
                + testing::screenshotRequest() },
        { "Zahl zu groß", errorlocation::Form2PushButton1Click, 1000,
            std::string("Zahl zu groß\r\nin Quarrytab11/7/2013.Form2.PushButton1_Click at line 1000\r\r")
                + testing::screenshotRequest() },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(composeErrorReport(c.description, c.location, c.line), c.expected) << c.description;
    }
}

class ReportingProcedureTest : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    ReportingProcedure procedure { dialogs, errorlocation::Form2PushButton6Click };
    std::vector<int> trace;
};

TEST_F(ReportingProcedureTest, DescribesEveryKindOfFailure)
{
    // A path inside a folder that does not exist makes copy_file throw filesystem_error; its
    // what() text is captured first because the report must carry exactly that description.
    const std::filesystem::path missing = std::filesystem::path(::testing::TempDir()) / "penmoor-missing" / "a.xls";
    std::string systemText;
    try {
        std::filesystem::copy_file(missing, missing.parent_path() / "b.xls");
    } catch (const std::filesystem::filesystem_error& e) {
        systemText = e.what();
    }
    ASSERT_FALSE(systemText.empty());

    dialogs.expectErrorReport(systemText, errorlocation::Form2PushButton6Click, 100)
        .expectErrorReport("Unknown failure", errorlocation::Form2PushButton6Click, 102);
    procedure.step(100, [&] { std::filesystem::copy_file(missing, missing.parent_path() / "b.xls"); });
    // A thrown int, not derived from std::exception, is reported as "Unknown failure".
    procedure.step(102, [] { throw 42; });
}

TEST_F(ReportingProcedureTest, ANestedReportingProcedureReportsItsOwnFailures)
{
    dialogs.expectErrorReport("inner", errorlocation::Form1PushButton3Click, 104);
    // The inner procedure reports its own failure at 104 under its own location and still runs
    // step 106; outer step 100 sees no exception, so nothing is reported for it and step 102 runs.
    procedure.step(100, [&] {
        ReportingProcedure inner(dialogs, errorlocation::Form1PushButton3Click);
        inner.step(104, [] { throw std::runtime_error("inner"); });
        inner.step(106, [&] { trace.push_back(106); });
    });
    procedure.step(102, [&] { trace.push_back(102); });
    EXPECT_EQ(trace, (std::vector<int> { 106, 102 }));
}

} // namespace
} // namespace penmoor
