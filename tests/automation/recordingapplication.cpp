/*
 * Wraps the built-in spreadsheet engine so that tests can observe and break the operations that
 * reach past one instance. RecordingFactory hands out RecordingApplication objects that all share
 * one Recorder. The application wraps each Workbooks collection and workbook it returns, and each
 * wrapper logs through record before passing the call to the built-in object. An operation named
 * in Recorder::failing throws inside record, so the built-in call never runs. Pictures come from
 * BlockPictureRenderer, whose size depends only on the block's cell counts.
 */
#include "tests/automation/recordingapplication.h"

#include "automation/contract/error.h"
#include "spreadsheet/builtin/builtinapplication.h"
#include "tests/support/plainpicture.h"

#include <filesystem>

namespace penmoor::testing {

namespace {

using RecorderPointer = std::shared_ptr<Recorder>;

std::string fileName(const std::string& path)
{
    // The bytes are taken as UTF-8 so that non-ASCII names survive, and only the file name is
    // logged so entries do not depend on the temporary folder.
    return std::filesystem::path(std::u8string(path.begin(), path.end())).filename().string();
}

// Records the operation, or fails it when the test asked for that.
void record(Recorder& recorder, const std::string& entry)
{
    // The operation is the text before the first blank: "Workbooks.Open book.xls" gives
    // "Workbooks.Open". With no blank, find returns npos and substr keeps the whole entry, as for
    // "Close".
    const std::string operation = entry.substr(0, entry.find(' '));
    if (recorder.failing.count(operation) != 0) {
        // The refused attempt is still logged, marked as failed, so a test can see that it was
        // tried.
        recorder.log.push_back(entry + " (failed)");
        throw xl::Error(operation + " failed on purpose.");
    }
    recorder.log.push_back(entry);
}

class RecordingWorkbook final : public xl::Workbook {
public:
    RecordingWorkbook(std::unique_ptr<xl::Workbook> inner, RecorderPointer recorder)
        : m_inner(std::move(inner))
        , m_recorder(std::move(recorder))
    {
    }

    void SaveAs(const std::string& path, xl::FileFormat format) override
    {
        // Logging comes first, so a SaveAs listed as failing throws before any file is written.
        record(*m_recorder, "SaveAs " + fileName(path));
        m_inner->SaveAs(path, format);
    }
    void Close() override
    {
        record(*m_recorder, "Close");
        m_inner->Close();
    }
    std::unique_ptr<xl::Worksheet> ActiveSheet() override { return m_inner->ActiveSheet(); }
    std::unique_ptr<xl::Sheets> Sheets() override { return m_inner->Sheets(); }
    std::uint32_t Colors(int k) const override { return m_inner->Colors(k); }
    void setColors(int k, std::uint32_t rgb) override { m_inner->setColors(k, rgb); }

private:
    std::unique_ptr<xl::Workbook> m_inner;
    RecorderPointer m_recorder;
};

class RecordingWorkbooks final : public xl::Workbooks {
public:
    RecordingWorkbooks(std::unique_ptr<xl::Workbooks> inner, RecorderPointer recorder)
        : m_inner(std::move(inner))
        , m_recorder(std::move(recorder))
    {
    }

    std::unique_ptr<xl::Workbook> Add() override
    {
        // Add itself is never recorded, so a test cannot make it fail.
        std::unique_ptr<xl::Workbook> added = m_inner->Add();
        // Fewer sheets than the built-in three, as some installations are set up.
        const std::unique_ptr<xl::Sheets> sheets = added->Sheets();
        // Deletes the last sheet until no more than sheetsInNewWorkbook remain; with the default
        // of 3 nothing is deleted.
        while (sheets->count() > m_recorder->sheetsInNewWorkbook) {
            sheets->Item(sheets->count())->Delete();
        }
        return std::make_unique<RecordingWorkbook>(std::move(added), m_recorder);
    }
    std::unique_ptr<xl::Workbook> Open(const std::string& path) override
    {
        record(*m_recorder, "Workbooks.Open " + fileName(path));
        // The entry is logged before the built-in Open, so opening a missing file appears without
        // "(failed)" even though the built-in call throws.
        return std::make_unique<RecordingWorkbook>(m_inner->Open(path), m_recorder);
    }
    int count() const override { return m_inner->count(); }
    std::unique_ptr<xl::Workbook> Item(int index) override
    {
        // Each call returns a fresh wrapper; wrappers hold nothing but the inner object and the
        // shared recorder.
        return std::make_unique<RecordingWorkbook>(m_inner->Item(index), m_recorder);
    }

private:
    std::unique_ptr<xl::Workbooks> m_inner;
    RecorderPointer m_recorder;
};

class RecordingApplication final : public engine::BuiltinApplication {
public:
    RecordingApplication(std::shared_ptr<engine::PictureRenderer> renderer, RecorderPointer recorder, std::string value)
        : BuiltinApplication(std::move(renderer))
        , m_recorder(std::move(recorder))
        , m_value(std::move(value))
    {
    }

    std::string Value() const override
    {
        // Value is recorded so that a test can make reading it fail; the text returned is fixed
        // when the application is made.
        record(*m_recorder, "Value");
        return m_value;
    }
    std::unique_ptr<xl::Workbooks> Workbooks() override
    {
        return std::make_unique<RecordingWorkbooks>(BuiltinApplication::Workbooks(), m_recorder);
    }
    std::unique_ptr<xl::Workbook> ActiveWorkbook() override
    {
        return std::make_unique<RecordingWorkbook>(BuiltinApplication::ActiveWorkbook(), m_recorder);
    }
    void Quit() override
    {
        record(*m_recorder, "Quit");
        BuiltinApplication::Quit();
    }

private:
    RecorderPointer m_recorder;
    std::string m_value;
};

} // namespace

std::shared_ptr<const xl::Picture> BlockPictureRenderer::renderPicture(
    const engine::Workbook&, const engine::Sheet&, const engine::Region& block)
{
    // Each cell becomes 2 x 2 pixels, so a block of 16 columns and 53 rows gives a 32 x 106
    // picture.
    return std::make_shared<PlainPicture>(2 * block.columnCount(), 2 * block.rowCount());
}

// One recorder and one renderer serve every application this factory makes, so created and
// attached instances log into one sequence.
RecordingFactory::RecordingFactory()
    : m_recorder(std::make_shared<Recorder>())
    , m_renderer(std::make_shared<BlockPictureRenderer>())
{
}

std::unique_ptr<xl::Application> RecordingFactory::create()
{
    record(*m_recorder, "create");
    return std::make_unique<RecordingApplication>(m_renderer, m_recorder, "Penmoor spreadsheet");
}

std::unique_ptr<xl::Application> RecordingFactory::attachRunning()
{
    record(*m_recorder, "attachRunning");
    // The attempt is logged before the check, so it shows in the log even when nothing is running.
    if (m_recorder->runningValue.empty()) {
        throw xl::Error("No spreadsheet application is running.");
    }
    return std::make_unique<RecordingApplication>(m_renderer, m_recorder, m_recorder->runningValue);
}

} // namespace penmoor::testing
