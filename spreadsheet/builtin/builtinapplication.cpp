/*
 * Implements the automation application object over one ApplicationState held by a shared pointer.
 * Each workbook collection, window or range it hands out gets that pointer, or a sheet or workbook
 * handle built from it, so all of them see and keep alive the same state. The flag accessors,
 * Value, Workbooks, ActiveWindow, InchesToPoints and Quit go through state(), which runs
 * checkRunning before giving access. The setters reject values outside the contract's constants
 * before storing anything. Quit closes every document and then marks the state as no longer
 * running. The factory gives its renderer to each application it creates and has nothing running
 * to attach to.
 */
#include "spreadsheet/builtin/builtinapplication.h"

#include "automation/contract/error.h"
#include "spreadsheet/builtin/builtinrange.h"
#include "spreadsheet/builtin/builtinviewaids.h"
#include "spreadsheet/builtin/builtinworkbook.h"
#include "spreadsheet/builtin/builtinworksheet.h"
#include "spreadsheet/builtin/session.h"

#include <algorithm>
#include <array>

namespace penmoor::engine {

namespace {

// These are the only cursor values setCursor accepts; any other value throws and leaves the stored
// cursor as it was.
constexpr std::array kCursors { xl::kCursorDefault, xl::kCursorNorthwestArrow, xl::kCursorWait, xl::kCursorIBeam };

} // namespace

BuiltinApplication::BuiltinApplication(std::shared_ptr<PictureRenderer> renderer)
    : m_state(std::make_shared<ApplicationState>())
{
    m_state->renderer = std::move(renderer);
}

BuiltinApplication::~BuiltinApplication() = default;

// Both overloads run the same running check, so const getters and setters fail alike after Quit.
const ApplicationState& BuiltinApplication::state() const
{
    m_state->checkRunning();
    return *m_state;
}

ApplicationState& BuiltinApplication::state()
{
    m_state->checkRunning();
    return *m_state;
}

std::string BuiltinApplication::Value() const
{
    // state() is called only for its running check; the returned name is fixed.
    state();
    return "Penmoor spreadsheet";
}

bool BuiltinApplication::Visible() const
{
    return state().visible;
}
void BuiltinApplication::setVisible(bool visible)
{
    state().visible = visible;
}
bool BuiltinApplication::ScreenUpdating() const
{
    return state().screenUpdating;
}
void BuiltinApplication::setScreenUpdating(bool on)
{
    state().screenUpdating = on;
}
bool BuiltinApplication::DisplayAlerts() const
{
    return state().displayAlerts;
}
void BuiltinApplication::setDisplayAlerts(bool on)
{
    state().displayAlerts = on;
}
bool BuiltinApplication::EnableEvents() const
{
    return state().enableEvents;
}
void BuiltinApplication::setEnableEvents(bool on)
{
    state().enableEvents = on;
}
int BuiltinApplication::EnableCancelKey() const
{
    return state().enableCancelKey;
}

void BuiltinApplication::setEnableCancelKey(int mode)
{
    // Any mode other than these three constants throws before the state is touched, so the old
    // mode stays.
    if (mode != xl::kCancelKeyDisabled && mode != xl::kCancelKeyInterrupt && mode != xl::kCancelKeyErrorHandler) {
        throw xl::Error("The cancel key mode " + std::to_string(mode) + " is not one of 0, 1 and 2.");
    }
    state().enableCancelKey = mode;
}

int BuiltinApplication::Cursor() const
{
    return state().cursor;
}

void BuiltinApplication::setCursor(int cursor)
{
    if (std::find(kCursors.begin(), kCursors.end(), cursor) == kCursors.end()) {
        throw xl::Error("The cursor " + std::to_string(cursor) + " is not supported.");
    }
    state().cursor = cursor;
}

std::unique_ptr<xl::Workbooks> BuiltinApplication::Workbooks()
{
    // The check happens here, once. The collection then holds the shared state, which outlives
    // this object if the collection does.
    state();
    return std::make_unique<BuiltinWorkbooks>(m_state);
}

std::unique_ptr<xl::Sheets> BuiltinApplication::Sheets()
{
    // Sheets and the range accessors below go straight to activeWorkbook or activeSheet with
    // m_state, without calling state() here.
    return std::make_unique<BuiltinSheets>(activeWorkbook(m_state));
}

std::unique_ptr<xl::Range> BuiltinApplication::Range(const std::string& address)
{
    SheetHandle sheet = activeSheet(m_state);
    return std::make_unique<BuiltinRange>(std::move(sheet), parseAddress(address));
}

std::unique_ptr<xl::Range> BuiltinApplication::Rows(const std::string& address)
{
    SheetHandle sheet = activeSheet(m_state);
    return std::make_unique<BuiltinRange>(std::move(sheet), parseRowsAddress(address), BuiltinRange::Collection::Rows);
}

std::unique_ptr<xl::Range> BuiltinApplication::Columns(const std::string& address)
{
    SheetHandle sheet = activeSheet(m_state);
    return std::make_unique<BuiltinRange>(
        std::move(sheet), parseColumnsAddress(address), BuiltinRange::Collection::Columns);
}

std::unique_ptr<xl::Range> BuiltinApplication::Cells()
{
    return std::make_unique<BuiltinRange>(activeSheet(m_state), Region::wholeSheet());
}

std::unique_ptr<xl::Range> BuiltinApplication::Selection()
{
    SheetHandle sheet = activeSheet(m_state);
    const Region selection = sheet.sheet().selection();
    return std::make_unique<BuiltinRange>(std::move(sheet), selection);
}

std::unique_ptr<xl::Range> BuiltinApplication::ActiveCell()
{
    SheetHandle sheet = activeSheet(m_state);
    const CellPosition cell = sheet.sheet().activeCell();
    return std::make_unique<BuiltinRange>(std::move(sheet), Region::cell(cell));
}

std::unique_ptr<xl::Workbook> BuiltinApplication::ActiveWorkbook()
{
    return std::make_unique<BuiltinWorkbook>(activeWorkbook(m_state));
}

std::unique_ptr<xl::Worksheet> BuiltinApplication::ActiveSheet()
{
    return std::make_unique<BuiltinWorksheet>(activeSheet(m_state));
}

std::unique_ptr<xl::Window> BuiltinApplication::ActiveWindow()
{
    state();
    return std::make_unique<BuiltinWindow>(m_state);
}

double BuiltinApplication::InchesToPoints(double inches) const
{
    state();
    return inches * xl::kPointsPerInch;
}

void BuiltinApplication::Quit()
{
    ApplicationState& application = state();
    // The loop always closes the last document. It ends only because each closeDocument call takes
    // that document out of documents.
    while (!application.documents.empty()) {
        closeDocument(application, application.documents.back());
    }
    // The flag is cleared only after all documents are closed, and from then on every call that
    // goes through state() fails its check.
    application.running = false;
}

BuiltinApplicationFactory::BuiltinApplicationFactory(std::shared_ptr<PictureRenderer> renderer)
    : m_renderer(std::move(renderer))
{
}

std::unique_ptr<xl::Application> BuiltinApplicationFactory::create()
{
    // Each call makes a separate application with fresh state. Only the renderer is shared between
    // them.
    return std::make_unique<BuiltinApplication>(m_renderer);
}

std::unique_ptr<xl::Application> BuiltinApplicationFactory::attachRunning()
{
    // This always throws, because a built-in application cannot be reached from outside the build
    // that created it.
    throw xl::Error("No spreadsheet application is running: the built-in one lives only inside a build.");
}

} // namespace penmoor::engine
