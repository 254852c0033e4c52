#pragma once

#include "automation/contract/formatting.h"
#include "automation/contract/window.h"
#include "spreadsheet/builtin/session.h"

#include <cstddef>

namespace penmoor::engine {

// The conditional formats of a block of a sheet.
class BuiltinFormatConditions : public xl::FormatConditions {
public:
    BuiltinFormatConditions(SheetHandle sheet, const Region& region);

    int count() const override;
    std::unique_ptr<xl::FormatCondition> Add(int type, int comparison, const std::string& formula1) override;

private:
    SheetHandle m_sheet;
    Region m_region;
};

// One conditional format of a sheet, by its place among the sheet's conditional formats.
class BuiltinFormatCondition : public xl::FormatCondition {
public:
    BuiltinFormatCondition(SheetHandle sheet, std::size_t index);

    std::unique_ptr<xl::Font> Font() override;

private:
    SheetHandle m_sheet;
    std::size_t m_index;
};

// The window of the application's active sheet.
class BuiltinWindow : public xl::Window {
public:
    explicit BuiltinWindow(std::shared_ptr<ApplicationState> application);

    bool FreezePanes() const override;
    void setFreezePanes(bool frozen) override;

private:
    std::shared_ptr<ApplicationState> m_application;
};

} // namespace penmoor::engine
