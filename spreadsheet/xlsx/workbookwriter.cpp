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

// The library's first format is the workbook's Normal style, Calibri 11 unless changed, and
// spreadsheet programs measure column widths in the digits of its font. It takes the engine's
// default font, so that widths come out as the .xls gives them where Calibri is missing too.
void useDefaultFont(lxw_workbook* target, const engine::Font& font)
{
    lxw_format* normal = STAILQ_FIRST(target->formats);
    format_set_font_name(normal, font.name.c_str());
    format_set_font_size(normal, font.sizePoints);
}

} // namespace

void writeXlsx(const engine::Workbook& workbook, const std::filesystem::path& path)
{
    LibraryWorkbook target(path);
    lxw_doc_properties properties {};
    properties.created = documentCreationTime();
    workbook_set_properties(target.get(), &properties);
    useDefaultFont(target.get(), workbook.styles().style(engine::kDefaultStyleId).font);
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
