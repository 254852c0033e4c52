#pragma once

#include "automation/contract/constants.h"
#include "spreadsheet/builtin/builtinapplication.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace penmoor::engine {

// A built-in application with a new workbook, driven as the sheet builder drives it.
class Builtin : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = BuiltinApplicationFactory(renderer).create();
        book = app->Workbooks()->Add();
    }

    // The builder's primitives, as select-then-act sequences.
    void select(const std::string& address) { app->Range(address)->Select(); }
    void setAllBorders()
    {
        for (int edge = xl::kEdgeLeft; edge <= xl::kInsideHorizontal; ++edge) {
            auto border = app->Selection()->Borders(edge);
            border->setWeight(xl::kWeightThin);
            border->setColorIndex(16);
        }
    }
    int lineAt(const std::string& address, int edge) { return app->Range(address)->Borders(edge)->LineStyle(); }
    void putCell(const std::string& address, const std::string& text)
    {
        select(address);
        app->ActiveCell()->setFormulaR1C1(text);
        app->Selection()->Merge();
    }

    // None unless a derived fixture sets one before SetUp.
    std::shared_ptr<PictureRenderer> renderer;
    std::unique_ptr<xl::Application> app;
    std::unique_ptr<xl::Workbook> book;
};

} // namespace penmoor::engine
