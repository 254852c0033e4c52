/*
 * Converts a workbook file to another format through a hidden instance of its own:
 * OpenWorkbookInNewInstance opens the source, ReopenedWorkbook picks it, and SaveAs writes the
 * target.
 */
#include "automation/workbookconversion.h"

#include "automation/excel1.h"
#include "base/utf8path.h"

namespace penmoor {

void SaveWorkbookAs(xl::ApplicationFactory& factory, const std::filesystem::path& source,
    const std::filesystem::path& target, xl::FileFormat format)
{
    const std::unique_ptr<xl::Application> instance = OpenWorkbookInNewInstance(factory, source);
    // Alerts are turned off before Close so that closing does not stop on a prompt; the same steps
    // serve the success path and the failure path.
    const auto closeAndQuit = [&](xl::Workbook& workbook) {
        instance->setDisplayAlerts(false);
        workbook.Close();
        instance->Quit();
    };
    const std::unique_ptr<xl::Workbook> workbook = ReopenedWorkbook(*instance);
    try {
        workbook->SaveAs(utf8Text(target), format);
    } catch (...) {
        try {
            closeAndQuit(*workbook);
        } catch (...) {
            // The failure to report is the one of the save.
        }
        throw;
    }
    closeAndQuit(*workbook);
}

} // namespace penmoor
