#pragma once

#include "automation/contract/application.h"
#include "automation/mainwindow.h"
#include "automation/previewwindow.h"
#include "automation/sharedapplication.h"
#include "automation/statements.h"
#include "base/privatefolder.h"
#include "base/unitrandom.h"
#include "model/cashflowplan.h"
#include "model/mainwindowview.h"
#include "model/options.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace penmoor {

// What a build works with; the program wires it once.
struct BuildSetup {
    // Where the build's spreadsheet applications come from.
    xl::ApplicationFactory& spreadsheets;
    // Where the temporary workbook goes: the platform's
    // temporary folder for a build in the window.
    std::filesystem::path temporaryFolder;
    // Draws the temporary names.
    UnitRandom random;
    // The format the build saves its workbook in: .xls for a build in the window, whose
    // preview reopens it.
    xl::FileFormat savedFormat = xl::FileFormat::Excel8;
};

// What a build in the main window takes its plan from when it writes the sheet.
struct WindowPlanSource {
    // The program's item list, whose included flags and sheet rows the build sets.
    Options& options;
    // The company and period boxes and options.
    const MainWindowView& boxes;
};

// One build, as a numbered sequence of statements run through a StatementRunner: with a
// reporting runner each failing statement is reported and the next one runs; values that a
// failed statement was to produce stay empty, so later statements that need them fail too.
class TemplateBuild {
public:
    TemplateBuild(const BuildSetup& setup, SharedApplication& shared);

    // Lines 100 to 150 of a build in the main window: takes the list's marks into the items,
    // writes the sheet of the window's plan in a new hidden instance held by the shared
    // reference, saves it under a fresh temporary name, closes and quits, and empties the
    // reference.
    void writeTemporaryWorkbook(StatementRunner& statements, const WindowPlanSource& window);
    // The same for a plan made beforehand, which has no list marks to take (no line 100).
    void writeTemporaryWorkbook(StatementRunner& statements, CashFlowPlan plan);

    // Lines 152 to 176: reopens the saved workbook in a second hidden instance, takes the
    // sheet picture, quits, and hands picture and temporary workbook over to the preview
    // window, which is shown while the main window hides.
    void showInPreview(StatementRunner& statements, MainWindow& mainWindow, PreviewWindow& preview);

    // Tells window what the build is doing before each long step.
    void announceStepsTo(MainWindow& window) { m_announcer = &window; }

    // The temporary workbook, once claimed; empty before, when no name could be claimed, or
    // when the save did not fill it (the claimed file is deleted then).
    const std::filesystem::path& temporaryWorkbook() const { return m_temporaryWorkbook; }

private:
    // Lines 102 to 150, with the sheet written by writeSheet at line 124.
    void writeWorkbook(StatementRunner& statements, const std::function<void(xl::Application&)>& writeSheet);

    void announce(std::string_view step) const;

    const BuildSetup& m_setup;
    SharedApplication& m_shared;
    MainWindow* m_announcer = nullptr;
    std::unique_ptr<xl::Workbook> m_buildWorkbook;
    std::filesystem::path m_temporaryWorkbook;
};

} // namespace penmoor
