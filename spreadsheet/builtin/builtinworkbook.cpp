/*
 * Implements the workbook and workbook-collection objects over the shared ApplicationState. Add
 * and Open create a Document, append it to the application's list and make it active. Each
 * BuiltinWorkbook then reaches its model through a WorkbookHandle, which raises once the document
 * is closed or the application has quit. Close goes through closeDocument, which takes the
 * document off the list, drops its model and picks a new active one. SaveAs recalculates before
 * handing the model to the .xls writer or, where built, the .xlsx writer.
 */
#include "spreadsheet/builtin/builtinworkbook.h"

#include "automation/contract/error.h"
#include "spreadsheet/builtin/builtinworksheet.h"
#include "spreadsheet/formula/recalculation.h"
#include "spreadsheet/xls/xlsfile.h"
#ifdef PENMOOR_WITH_XLSX
#include "spreadsheet/xlsx/xlsxfile.h"
#endif

#include <algorithm>
#include <filesystem>

namespace penmoor::engine {

BuiltinWorkbook::BuiltinWorkbook(WorkbookHandle workbook)
    : m_workbook(std::move(workbook))
{
}

bool canSaveAs(xl::FileFormat format)
{
#ifdef PENMOOR_WITH_XLSX
    return format == xl::FileFormat::Excel8 || format == xl::FileFormat::OpenXmlWorkbook;
#else
    return format == xl::FileFormat::Excel8;
#endif
}

void BuiltinWorkbook::SaveAs(const std::string& path, xl::FileFormat format)
{
    engine::Workbook& workbook = m_workbook.workbook();
    // The format is checked before recalculating, so asking for an unsupported format changes
    // nothing.
    if (!canSaveAs(format)) {
        throw xl::Error("This build cannot save workbooks in file format " + std::to_string(static_cast<int>(format))
            + "; it saves .xls (56) only.");
    }
    // The file carries every formula's result, so they must be current.
    recalculate(workbook);
#ifdef PENMOOR_WITH_XLSX
    if (format == xl::FileFormat::OpenXmlWorkbook) {
        xlsx::saveXlsxFile(workbook, path);
        return;
    }
#endif
    xls::saveXlsFile(workbook, path);
}

void BuiltinWorkbook::Close()
{
    // Called only for its checks: closing a workbook that is already closed, or closing after
    // Quit, raises here before closeDocument is reached.
    m_workbook.workbook();
    closeDocument(*m_workbook.application(), m_workbook.document());
}

std::unique_ptr<xl::Worksheet> BuiltinWorkbook::ActiveSheet()
{
    engine::Workbook& workbook = m_workbook.workbook();
    return std::make_unique<BuiltinWorksheet>(
        SheetHandle(m_workbook, workbook.sheet(workbook.activeSheetIndex()).id()));
}

std::unique_ptr<xl::Sheets> BuiltinWorkbook::Sheets()
{
    // Called only to check that the workbook is still open before its Sheets collection is handed
    // out.
    m_workbook.workbook();
    return std::make_unique<BuiltinSheets>(m_workbook);
}

std::uint32_t BuiltinWorkbook::Colors(int k) const
{
    return m_workbook.workbook().color(k);
}

void BuiltinWorkbook::setColors(int k, std::uint32_t rgb)
{
    m_workbook.workbook().setColor(k, rgb);
}

BuiltinWorkbooks::BuiltinWorkbooks(std::shared_ptr<ApplicationState> application)
    : m_application(std::move(application))
{
}

std::unique_ptr<xl::Workbook> BuiltinWorkbooks::Add()
{
    m_application->checkRunning();
    auto document = std::make_shared<Document>();
    // The counter only grows, so names are not reused: after Book1 and Book2 are added and Book1
    // is closed, the next Add is still Book3.
    document->name = "Book" + std::to_string(m_application->nextBookNumber++);
    document->model = std::make_unique<engine::Workbook>(engine::Workbook::withDefaultSheets());
    m_application->documents.push_back(document);
    m_application->activeDocument = document;
    return std::make_unique<BuiltinWorkbook>(WorkbookHandle(m_application, document));
}

std::unique_ptr<xl::Workbook> BuiltinWorkbooks::Open(const std::string& path)
{
    m_application->checkRunning();
    auto document = std::make_shared<Document>();
    // The file is read before the document is listed, so if reading throws, the list and the
    // active workbook stay as they were.
    document->model = std::make_unique<engine::Workbook>(xls::openXlsFile(path));
    // Named after the file, as the desktop application shows it.
    const std::u8string fileName = std::filesystem::path(std::u8string(path.begin(), path.end())).filename().u8string();
    document->name.assign(fileName.begin(), fileName.end());
    m_application->documents.push_back(document);
    m_application->activeDocument = document;
    return std::make_unique<BuiltinWorkbook>(WorkbookHandle(m_application, document));
}

int BuiltinWorkbooks::count() const
{
    m_application->checkRunning();
    return static_cast<int>(m_application->documents.size());
}

std::unique_ptr<xl::Workbook> BuiltinWorkbooks::Item(int index)
{
    const int open = count();
    // Positions are 1-based: with two workbooks open, 1 and 2 are valid, while 0 and 3 raise.
    if (index < 1 || index > open) {
        throw xl::Error(
            "There is no open workbook " + std::to_string(index) + " (" + std::to_string(open) + " are open).");
    }
    return std::make_unique<BuiltinWorkbook>(
        WorkbookHandle(m_application, m_application->documents[static_cast<std::size_t>(index - 1)]));
}

void closeDocument(ApplicationState& application, const std::shared_ptr<Document>& document)
{
    // Erasing the document by pointer and then resetting its model makes every handle still
    // holding this Document raise on its next use.
    std::erase(application.documents, document);
    document->model.reset();
    if (application.activeDocument == document) {
        // When the active workbook closes, the last one left in the list becomes active, that is,
        // the most recently added or opened. Closing an inactive workbook leaves the active one as
        // it is.
        application.activeDocument = application.documents.empty() ? nullptr : application.documents.back();
    }
}

} // namespace penmoor::engine
