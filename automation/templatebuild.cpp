#include "automation/templatebuild.h"

#include "automation/contract/constants.h"
#include "automation/excel1.h"
#include "automation/existing.h"
#include "automation/temporaryworkbook.h"
#include "base/fileutils.h"
#include "base/utf8path.h"
#include "model/windowplan.h"
#include "report/twelvemonthcashflow.h"

#include <memory>
#include <optional>
#include <utility>

namespace penmoor {

namespace {

constexpr char kSheetName[] = "CashFlow";

const std::filesystem::path& claimed(const std::filesystem::path& temporaryWorkbook)
{
    return existing(temporaryWorkbook, "temporary workbook");
}

} // namespace

TemplateBuild::TemplateBuild(const BuildSetup& setup, SharedApplication& shared)
    : m_setup(setup)
    , m_shared(shared)
{
}

void TemplateBuild::announce(std::string_view step) const
{
    if (m_announcer) {
        m_announcer->showProgress(step);
    }
}

void TemplateBuild::writeTemporaryWorkbook(StatementRunner& statements, const WindowPlanSource& window)
{
    statements.run(100, [&] { window.options.TakeListMarks(); });
    writeWorkbook(statements, [&](xl::Application& application) {
        TwelveMonthCashFlow(application, planFromWindow(window.boxes, window.options), window.options)
            .WriteCashFlowSheet();
    });
}

void TemplateBuild::writeTemporaryWorkbook(StatementRunner& statements, CashFlowPlan plan)
{
    writeWorkbook(statements,
        [&](xl::Application& application) { TwelveMonthCashFlow(application, std::move(plan)).WriteCashFlowSheet(); });
}

void TemplateBuild::writeWorkbook(StatementRunner& statements, const std::function<void(xl::Application&)>& writeSheet)
{
    const auto app = [this]() -> xl::Application& { return m_shared.application(); };

    statements.run(102, [&] { m_shared.StartSpreadsheet(m_setup.spreadsheets); });

    // Hidden and quiet while the sheet is written.
    statements.run(104, [&] { app().setVisible(false); });
    statements.run(106, [&] { app().setScreenUpdating(false); });
    statements.run(108, [&] { app().setDisplayAlerts(false); });
    statements.run(110, [&] { app().setEnableEvents(false); });
    statements.run(112, [&] { app().setEnableCancelKey(xl::kCancelKeyDisabled); });
    statements.run(114, [&] { app().setCursor(xl::kCursorWait); });

    statements.run(116, [&] { m_buildWorkbook = app().Workbooks()->Add(); });
    // Down to one sheet, always deleting the second one.
    int sheetCount = 0;
    statements.run(118, [&] { sheetCount = app().Sheets()->count(); });
    const int surplus = sheetCount == 1 ? 0 : sheetCount - 1;
    for (int deletion = 0; deletion < surplus; ++deletion) {
        statements.run(120, [&] { app().Sheets()->Item(2)->Delete(); });
    }
    statements.run(122, [&] {
        const std::unique_ptr<xl::Sheets> sheets = app().Sheets();
        sheets->Item(sheets->count())->setName(kSheetName);
    });

    announce("Writing the sheet...");
    statements.run(124, [&] { writeSheet(app()); });
    statements.run(126, [&] { app().Range("C5")->Select(); });
    statements.run(128, [&] { app().Sheets()->Item(1)->Select(); });

    // The switches back as a user finds them, before the workbook is saved.
    statements.run(130, [&] { app().setCursor(xl::kCursorDefault); });
    statements.run(132, [&] { app().setScreenUpdating(true); });
    statements.run(134, [&] { app().setDisplayAlerts(true); });
    statements.run(136, [&] { app().setEnableEvents(true); });
    statements.run(138, [&] { app().setEnableCancelKey(xl::kCancelKeyInterrupt); });

    announce("Saving the workbook...");
    statements.run(140, [&] { m_temporaryWorkbook = claimTemporaryWorkbook(m_setup.temporaryFolder, m_setup.random); });
    const bool saved = statements.run(142, [&] {
        existing(m_buildWorkbook, "build workbook").SaveAs(utf8Text(claimed(m_temporaryWorkbook)), m_setup.savedFormat);
    });
    if (!saved && !m_temporaryWorkbook.empty()) {
        // An unfilled claim must not pass for a workbook: saving the results from the preview
        // would copy the empty file and report success. Once the file is gone its name is free
        // for anyone, so the build forgets it too: the preview must never copy or delete a file
        // that another process put under that name.
        DeleteFile(m_temporaryWorkbook);
        m_temporaryWorkbook.clear();
    }
    statements.run(144, [&] { app().setDisplayAlerts(false); });
    statements.run(146, [&] { existing(m_buildWorkbook, "build workbook").Close(); });
    statements.run(148, [&] { app().Quit(); });
    statements.run(150, [&] { m_shared.ReleaseSpreadsheet(); });
}

void TemplateBuild::showInPreview(StatementRunner& statements, MainWindow& mainWindow, PreviewWindow& preview)
{
    std::unique_ptr<xl::Application> second;
    std::unique_ptr<xl::Workbook> reopened;
    // Empty until line 160 has taken the picture; a null picture says there was none to take.
    std::optional<std::shared_ptr<const xl::Picture>> picture;
    const auto secondApp = [&]() -> xl::Application& { return existing(second, "second spreadsheet application"); };

    announce("Opening the saved workbook...");
    statements.run(
        152, [&] { second = OpenWorkbookInNewInstance(m_setup.spreadsheets, claimed(m_temporaryWorkbook)); });
    statements.run(154, [&] { mainWindow.setMousePointer(MousePointer::Hourglass); });
    statements.run(156, [&] { reopened = ReopenedWorkbook(secondApp()); });
    // The picture travels in memory and is drawn on demand: no picture file, and so no folder
    // for one, is needed.
    announce("Drawing the picture of the sheet...");
    statements.run(160, [&] { picture = SheetPicture(existing(reopened, "reopened workbook")); });
    statements.run(162, [&] { secondApp().setDisplayAlerts(false); });
    statements.run(164, [&] { existing(reopened, "reopened workbook").Close(); });
    statements.run(166, [&] { secondApp().Quit(); });
    statements.run(168, [&] { mainWindow.setMousePointer(MousePointer::Default); });

    announce("Showing the preview...");
    statements.run(170, [&] { preview.setPicture(takenPicture(existing(picture, "sheet picture"))); });
    statements.run(172, [&] { preview.setTempWorkbookPath(m_temporaryWorkbook); });
    statements.run(174, [&] { preview.show(); });
    statements.run(176, [&] { mainWindow.hide(); });
    // The temporary workbook stays: it belongs to the preview window.
}

} // namespace penmoor
