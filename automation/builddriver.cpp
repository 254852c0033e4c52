/*
 * Runs a build on the calling thread. StartCreatingTemplate locks the main window's drawing,
 * checks the period options and then whether the spreadsheet is open, and unlocks and stops if
 * either check says stop. Otherwise it runs GenerateReport0 under the hourglass. Every step runs
 * through ReportingStatements, tagged with a number. A failing step is reported and the procedure
 * goes on with the next step.
 */
#include "automation/builddriver.h"

#include "automation/excel1.h"
#include "automation/statements.h"
#include "shell/errorreport.h"

#include <utility>

namespace penmoor {

BuildDriver::BuildDriver(
    BuildSetup setup, WindowPlanSource window, MainWindow& mainWindow, PreviewWindow& preview, Dialogs& dialogs)
    : m_setup(std::move(setup))
    , m_window(window)
    , m_mainWindow(mainWindow)
    , m_preview(preview)
    , m_dialogs(dialogs)
{
}

void BuildDriver::StartCreatingTemplate()
{
    ReportingStatements statements(m_dialogs, errorlocation::Form1PushButton22Click);
    // A check that fails instead of answering counts as a problem: no build on its account.
    bool stop = true;

    statements.run(100, [&] { m_mainWindow.lockDrawing(); });
    statements.run(102, [&] { stop = m_mainWindow.CheckPeriodOptions(); });
    if (stop) {
        statements.run(104, [&] { m_mainWindow.unlockDrawing(); });
        return;
    }
    // The period check left stop false, so it must be set to true again, or a failing
    // CheckSpreadsheetOpen would let the build go ahead.
    stop = true;
    statements.run(106, [&] { stop = CheckSpreadsheetOpen(m_setup.spreadsheets, m_dialogs); });
    if (stop) {
        statements.run(108, [&] { m_mainWindow.unlockDrawing(); });
        return;
    }
    statements.run(110, [&] { m_mainWindow.setMousePointer(MousePointer::Hourglass); });
    statements.run(112, [&] { m_mainWindow.unlockDrawing(); });
    // GenerateReport0 reports its own failures under the build's location, not the button's.
    statements.run(114, [&] { GenerateReport0(); });
    statements.run(116, [&] { m_mainWindow.setMousePointer(MousePointer::Default); });
    statements.run(118, [&] { m_mainWindow.unlockDrawing(); });
}

void BuildDriver::GenerateReport0()
{
    ReportingStatements statements(m_dialogs, errorlocation::GenerateReport0);
    // The build works through m_shared, which is empty outside a build.
    TemplateBuild build(m_setup, m_shared);
    build.announceStepsTo(m_mainWindow);
    // The temporary workbook must be written before the preview is filled, because the preview
    // shows the picture of that saved workbook.
    build.writeTemporaryWorkbook(statements, m_window);
    build.showInPreview(statements, m_mainWindow, m_preview);
}

} // namespace penmoor
