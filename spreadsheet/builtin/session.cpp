/*
 * Holds the liveness checks every contract object runs before it touches the model. The
 * application must still be running, the document must still hold a model, and the sheet id must
 * still be found in its workbook. The active workbook and sheet are read from ApplicationState at
 * the moment of the call.
 */
#include "spreadsheet/builtin/session.h"

#include "automation/contract/error.h"

namespace penmoor::engine {

void ApplicationState::checkRunning() const
{
    if (!running) {
        throw xl::Error("The spreadsheet application has quit; its objects can no longer be used.");
    }
}

WorkbookHandle::WorkbookHandle(std::shared_ptr<ApplicationState> application, std::shared_ptr<Document> document)
    : m_application(std::move(application))
    , m_document(std::move(document))
{
}

Workbook& WorkbookHandle::workbook() const
{
    m_application->checkRunning();
    // closeDocument resets the model while the Document lives on inside handles, so a null model
    // means the workbook is closed.
    if (!m_document->model) {
        throw xl::Error(
            "The workbook \"" + m_document->name + "\" has been closed; its objects can no longer be used.");
    }
    return *m_document->model;
}

SheetHandle::SheetHandle(WorkbookHandle workbook, std::uint64_t sheetId)
    : m_workbook(std::move(workbook))
    , m_sheetId(sheetId)
{
}

int SheetHandle::index() const
{
    // A negative index from sheetIndex means no sheet has this id any more.
    const int index = workbook().sheetIndex(m_sheetId);
    if (index < 0) {
        throw xl::Error("A sheet of the workbook \"" + m_workbook.name()
            + "\" has been deleted; its objects can no longer be used.");
    }
    return index;
}

Sheet& SheetHandle::sheet() const
{
    // The sheet is resolved by id each time, so the handle follows it when other sheets are
    // inserted or removed before it.
    return workbook().sheet(index());
}

bool SheetHandle::isActive() const
{
    // Taken first so that a deleted sheet raises rather than reporting false.
    const int position = index();
    return m_workbook.application()->activeDocument == m_workbook.document()
        && workbook().activeSheetIndex() == position;
}

WorkbookHandle activeWorkbook(const std::shared_ptr<ApplicationState>& application)
{
    application->checkRunning();
    if (!application->activeDocument) {
        throw xl::Error("No workbook is open in the spreadsheet application.");
    }
    return WorkbookHandle(application, application->activeDocument);
}

SheetHandle activeSheet(const std::shared_ptr<ApplicationState>& application)
{
    WorkbookHandle workbook = activeWorkbook(application);
    Workbook& model = workbook.workbook();
    // The id is fixed now, so the handle keeps naming this sheet if another sheet becomes active
    // later.
    const std::uint64_t id = model.sheet(model.activeSheetIndex()).id();
    return SheetHandle(std::move(workbook), id);
}

} // namespace penmoor::engine
