#include "spreadsheet/xlsx/workbookwriter.h"

#include "spreadsheet/xlsx/creationtime.h"
#include "spreadsheet/xlsx/sheetwriter.h"
#include "spreadsheet/xlsx/xlsxformats.h"

#include <stdexcept>
#include <string>
#include <vector>
#include <xlsxwriter.h>

namespace penmoor::xlsx {

namespace {

// A libxlsxwriter workbook that is closed, and so written out, exactly once.
class LibraryWorkbook {
public:
    explicit LibraryWorkbook(const std::filesystem::path& path)
    {
        lxw_workbook_options options {};
        options.constant_memory = LXW_TRUE;
        m_workbook = workbook_new_opt(path.string().c_str(), &options);
        if (!m_workbook) {
            throw std::runtime_error("the file cannot be created");
        }
    }
    LibraryWorkbook(const LibraryWorkbook&) = delete;
    LibraryWorkbook& operator=(const LibraryWorkbook&) = delete;
    ~LibraryWorkbook()
    {
        if (m_workbook) {
            workbook_close(m_workbook);
        }
    }

    lxw_workbook* get() const { return m_workbook; }

    void close()
    {
        const lxw_error error = workbook_close(m_workbook);
        m_workbook = nullptr;
        if (error != LXW_NO_ERROR) {
            throw std::runtime_error(lxw_strerror(error));
        }
    }

private:
    lxw_workbook* m_workbook = nullptr;
};

} // namespace

void writeXlsx(const engine::Workbook& workbook, const std::filesystem::path& path)
{
    LibraryWorkbook target(path);
    lxw_doc_properties properties {};
    properties.created = documentCreationTime();
    workbook_set_properties(target.get(), &properties);
    XlsxFormats formats(target.get(), workbook);
    std::vector<lxw_worksheet*> sheets;
    for (int index = 0; index < workbook.sheetCount(); ++index) {
        const engine::Sheet& sheet = workbook.sheet(index);
        lxw_worksheet* written = workbook_add_worksheet(target.get(), sheet.name().c_str());
        if (!written) {
            throw std::runtime_error("the sheet \"" + sheet.name() + "\" cannot be added");
        }
        writeSheet(written, sheet, formats);
        sheets.push_back(written);
    }
    worksheet_activate(sheets.at(static_cast<std::size_t>(workbook.activeSheetIndex())));
    target.close();
}

} // namespace penmoor::xlsx
