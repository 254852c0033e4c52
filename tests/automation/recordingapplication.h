#pragma once

#include "automation/contract/application.h"
#include "spreadsheet/layout/picturerenderer.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace penmoor::testing {

// Draws a block as a plain picture of 2 x 2 pixels per cell, so that the build's picture
// steps run without a painter.
class BlockPictureRenderer final : public engine::PictureRenderer {
public:
    std::shared_ptr<const xl::Picture> renderPicture(
        const engine::Workbook& workbook, const engine::Sheet& sheet, const engine::Region& block) override;
};

// What the recording applications write down and how they misbehave on request.
struct Recorder {
    // The operations that reach past one instance, in order: "create", "attachRunning",
    // "Value", "Workbooks.Open <file name>", "SaveAs <file name>", "Close", "Quit".
    std::vector<std::string> log;
    // Operations that fail with "<operation> failed on purpose." instead of running, named by
    // the log text before any blank: "create", "Value", "SaveAs".
    std::set<std::string> failing;
    // How many sheets a new workbook comes with.
    int sheetsInNewWorkbook = 3;
    // The default value of the running instance; empty: none is running.
    std::string runningValue;
};

// Built-in applications that record the operations of Recorder::log; everything else is the
// built-in application's own.
class RecordingFactory final : public xl::ApplicationFactory {
public:
    RecordingFactory();

    std::unique_ptr<xl::Application> create() override;
    std::unique_ptr<xl::Application> attachRunning() override;

    Recorder& recorder() { return *m_recorder; }
    const std::vector<std::string>& log() const { return m_recorder->log; }

private:
    std::shared_ptr<Recorder> m_recorder;
    std::shared_ptr<engine::PictureRenderer> m_renderer;
};

} // namespace penmoor::testing
