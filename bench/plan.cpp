/*
 * Turns a PlanSize into a list of item names, then a build request, then the workbook
 * penmoor-build writes for it. planItemNames pads the default list with entry lines. planRequest
 * puts those names in a By Month request. planWorkbook runs the headless build into a private
 * temporary folder and reads the .xls back.
 */
#include "bench/plan.h"

#include "app/buildtool/headlessbuild.h"
#include "base/privatefolder.h"
#include "model/defaultlist.h"
#include "spreadsheet/builtin/builtinapplication.h"
#include "spreadsheet/xls/xlsfile.h"

namespace penmoor::bench {

namespace fs = std::filesystem;

std::vector<std::string> planItemNames(int count)
{
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (const std::string_view name : kDefaultItemNames) {
        if (name == kSubtotal) {
            // Entry lines go in just before SUBTOTAL, count minus the size of the default list of
            // them: with 44 default names and count 1000 that is 956; at or below the list size
            // the loop adds none.
            for (int line = 0; line < count - static_cast<int>(kDefaultItemNames.size()); ++line) {
                names.push_back("Expense line " + std::to_string(line));
            }
        }
        names.emplace_back(name);
    }
    return names;
}

BuildRequest planRequest(const PlanSize& size)
{
    BuildRequest request;
    request.mode = PeriodMode::ByMonth;
    request.firstYear = size.firstYear;
    request.lastYear = size.lastYear;
    request.items = planItemNames(size.items);
    return request;
}

engine::Workbook planWorkbook(const PlanSize& size)
{
    BuildRequest request = planRequest(size);
    const PrivateFolder folder(fs::temp_directory_path(), seededUnitRandom());
    request.output = folder.path() / "plan.xls";
    engine::BuiltinApplicationFactory spreadsheets;
    runHeadlessBuild(request, spreadsheets, {});
    return xls::openXlsFile(request.output.string());
}

} // namespace penmoor::bench
