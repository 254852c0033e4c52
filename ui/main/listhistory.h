#pragma once

#include "model/mainwindowview.h"
#include "model/options.h"
#include "model/templateitem.h"

#include <functional>
#include <vector>

#include <QString>
#include <QUndoStack>

namespace penmoor {

// The undo history of the item list. Every edit of the list, whichever command made it, is
// recorded as the list before and after it, so undoing and redoing put back exactly the list
// the user saw, with its selected entry. The options and boxes are not part of it.
class ListHistory {
public:
    // Options and view must outlive the history.
    ListHistory(Options& options, MainWindowView& view);

    // Runs edit; when it changed the list, the change becomes the newest step, named text.
    void record(const QString& text, const std::function<void()>& edit);

    QUndoStack& stack() { return m_stack; }

    // What one step puts back.
    struct Snapshot {
        std::vector<TemplateItem> items;
        int selectedIndex = -1;
    };

private:
    Snapshot snapshot() const;

    Options& m_options;
    MainWindowView& m_view;
    QUndoStack m_stack;
};

} // namespace penmoor
