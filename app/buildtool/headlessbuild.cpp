#include "app/buildtool/headlessbuild.h"

#include "app/buildtool/outputpaths.h"
#include "automation/excel1.h"
#include "automation/statements.h"
#include "automation/templatebuild.h"
#include "automation/temporaryworkbook.h"
#include "automation/workbookconversion.h"
#include "base/filereplace.h"
#include "base/fileutils.h"
#include "base/newentry.h"
#include "base/unitrandom.h"
#include "base/utf8path.h"
#include "model/cashflowplan.h"
#include "model/defaultlist.h"

#include <stdexcept>
#include <tuple>
#include <utility>

namespace penmoor {

namespace {

namespace fs = std::filesystem;

std::string cannotWrite(const fs::path& target, const std::error_code& error)
{
    return "Could not write \"" + utf8Text(target) + "\": " + error.message() + ".";
}

// A file of the build's own beside its target, deleted unless it was moved there.
class StagedFile {
public:
    StagedFile() = default;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile() { DeleteFile(m_path); }

    void adopt(fs::path path) { m_path = std::move(path); }
    const fs::path& path() const { return m_path; }

    // Moves the file over target in one step; it takes the permissions a file there would have.
    void place(const fs::path& target)
    {
        giveAccessOf(target, m_path);
        if (const std::error_code error = moveFileOver(m_path, target)) {
            throw std::runtime_error(cannotWrite(target, error));
        }
        m_path.clear();
    }

private:
    fs::path m_path;
};

// What stood at a target before a new file was moved there, so that it can be put back: the
// earlier file stays reachable through a second link of the build's own, which goes when the
// object dies. Where no second link can be made (file systems without hard links) the new
// file stays.
class EarlierFile {
public:
    EarlierFile(const fs::path& target, fs::path keptAs)
    {
        std::error_code error;
        m_none = fs::symlink_status(target, error).type() == fs::file_type::not_found;
        if (m_none) {
            return;
        }
        fs::create_hard_link(target, keptAs, error);
        if (!error) {
            m_kept = std::move(keptAs);
        }
    }
    EarlierFile(const EarlierFile&) = delete;
    EarlierFile& operator=(const EarlierFile&) = delete;
    ~EarlierFile() { DeleteFile(m_kept); }

    // Puts the earlier file back at target, or removes target when nothing stood there.
    void restore(const fs::path& target)
    {
        if (m_kept.empty()) {
            if (m_none) {
                DeleteFile(target);
            }
            return;
        }
        // Should even this move fail, the earlier file stays under its second name rather than
        // going with the object.
        std::ignore = moveFileOver(m_kept, target);
        m_kept.clear();
    }

private:
    fs::path m_kept;
    bool m_none = false;
};

// The plan of the request, made directly from its checked values; the company and the item
// names move into it.
CashFlowPlan planOf(BuildRequest& request)
{
    CashFlowPlan plan;
    plan.company = std::move(request.company);
    plan.periods.mode = request.mode;
    switch (request.mode) {
    case PeriodMode::ByYear:
        plan.periods.firstYear = request.firstYear;
        plan.periods.lastYear = request.lastYear;
        break;
    case PeriodMode::ByMonth:
        plan.periods.firstMonthYear = request.firstYear;
        plan.periods.lastMonthYear = request.lastYear;
        break;
    case PeriodMode::ByWeek:
        plan.periods.weeks = request.weeks;
        break;
    }
    if (request.items.empty()) {
        request.items.assign(kDefaultItemNames.begin(), kDefaultItemNames.end());
    }
    plan.items = planItems(std::move(request.items));
    return plan;
}

// The picture of the saved workbook, reopened in a second instance as a build in the window
// does it.
std::shared_ptr<const xl::Picture> pictureOfSavedWorkbook(
    xl::ApplicationFactory& spreadsheets, const fs::path& workbookFile)
{
    const std::unique_ptr<xl::Application> second = OpenWorkbookInNewInstance(spreadsheets, workbookFile);
    const std::unique_ptr<xl::Workbook> reopened = ReopenedWorkbook(*second);
    std::shared_ptr<const xl::Picture> picture = SheetPicture(*reopened);
    second->setDisplayAlerts(false);
    reopened->Close();
    second->Quit();
    return takenPicture(picture);
}

// Writes the picture as PNG into a new file of the build's own beside its target.
void stagePicture(
    StagedFile& staged, const fs::path& target, const std::vector<std::uint8_t>& png, const UnitRandom& random)
{
    staged.adopt(createUnderFreshName(
        folderOf(target), [&] { return fs::path(temporaryWorkbookName(random)).replace_extension(".png").string(); },
        createNewFile, "the picture"));
    // Complete or not at all: the file is filled through a copy that replaces it when written.
    if (const std::error_code error = replaceFileContents(staged.path(), png)) {
        throw std::runtime_error(cannotWrite(target, error));
    }
}

// The saved .xls workbook written anew in the request's format into a new file of the build's
// own beside its target.
void stageConversion(StagedFile& staged, xl::ApplicationFactory& spreadsheets, const fs::path& workbookFile,
    const BuildRequest& request, const UnitRandom& random)
{
    staged.adopt(createUnderFreshName(
        folderOf(request.output),
        [&] { return fs::path(temporaryWorkbookName(random)).replace_extension(".xlsx").string(); }, createNewFile,
        "the workbook"));
    SaveWorkbookAs(spreadsheets, workbookFile, staged.path(), request.format);
}

} // namespace

void runHeadlessBuild(BuildRequest request, xl::ApplicationFactory& spreadsheets, const PngEncoder& encodePng)
{
    CashFlowPlan plan = planOf(request);
    // The picture is taken from the saved workbook reopened, which needs an .xls file; a build
    // without one saves straight in the format asked for.
    const xl::FileFormat savedFormat = request.picture ? xl::FileFormat::Excel8 : request.format;
    const BuildSetup setup { spreadsheets, folderOf(request.output), seededUnitRandom(), savedFormat };
    SharedApplication shared;
    TemplateBuild build(setup, shared);
    StagedFile workbook;
    FirstFailureStops statements;
    try {
        build.writeTemporaryWorkbook(statements, std::move(plan));
    } catch (...) {
        workbook.adopt(build.temporaryWorkbook());
        throw;
    }
    workbook.adopt(build.temporaryWorkbook());

    if (!request.picture) {
        workbook.place(request.output);
        return;
    }
    StagedFile picture;
    stagePicture(
        picture, *request.picture, encodePng(*pictureOfSavedWorkbook(spreadsheets, workbook.path())), setup.random);
    StagedFile converted;
    if (request.format != savedFormat) {
        stageConversion(converted, spreadsheets, workbook.path(), request, setup.random);
    }
    StagedFile& finished = converted.path().empty() ? workbook : converted;
    // Both files are complete; now they take their names. The workbook goes first: a workbook
    // open in a spreadsheet program is what most often refuses, and then nothing has changed
    // yet. Should the picture refuse after it, the earlier workbook is put back.
    fs::path keptAs = finished.path();
    keptAs += ".earlier";
    EarlierFile earlierWorkbook(request.output, keptAs);
    finished.place(request.output);
    try {
        picture.place(*request.picture);
    } catch (...) {
        earlierWorkbook.restore(request.output);
        throw;
    }
}

} // namespace penmoor
