/*
 * Records item list edits on a QUndoStack as snapshots taken before and after each edit: the whole
 * list and its selected entry. Undo and redo hand the matching snapshot back to
 * Options::replaceItems.
 */
#include "ui/main/listhistory.h"

#include <algorithm>

#include <QUndoCommand>

namespace penmoor {

namespace {

bool sameNames(const std::vector<TemplateItem>& before, const std::vector<TemplateItem>& after)
{
    // Compares the lengths and the names only, so an edit that changes nothing but other fields of
    // the items is not recorded.
    return std::equal(before.begin(), before.end(), after.begin(), after.end(),
        [](const TemplateItem& left, const TemplateItem& right) { return left.name == right.name; });
}

// One edit of the list. It is recorded after it happened, so its first redo has nothing to do.
class ListEdit final : public QUndoCommand {
public:
    ListEdit(const QString& text, Options& options, ListHistory::Snapshot before, ListHistory::Snapshot after)
        : QUndoCommand(text)
        , m_options(options)
        , m_before(std::move(before))
        , m_after(std::move(after))
    {
    }

    void undo() override { m_options.replaceItems(m_before.items, m_before.selectedIndex); }

    void redo() override
    {
        // QUndoStack::push calls redo at once. The edit has already happened, so that first call
        // only clears the flag.
        if (m_recorded) {
            m_recorded = false;
            return;
        }
        m_options.replaceItems(m_after.items, m_after.selectedIndex);
    }

private:
    Options& m_options;
    ListHistory::Snapshot m_before;
    ListHistory::Snapshot m_after;
    bool m_recorded = true;
};

} // namespace

ListHistory::ListHistory(Options& options, MainWindowView& view)
    : m_options(options)
    , m_view(view)
{
}

void ListHistory::record(const QString& text, const std::function<void()>& edit)
{
    Snapshot before = snapshot();
    edit();
    Snapshot after = snapshot();
    // An edit that left every name as it was adds no step. If edit throws, no second snapshot is
    // taken and nothing is pushed.
    if (!sameNames(before.items, after.items)) {
        // The stack takes ownership of the command.
        m_stack.push(new ListEdit(text, m_options, std::move(before), std::move(after)));
    }
}

ListHistory::Snapshot ListHistory::snapshot() const
{
    return { m_options.items(), m_view.selectedListIndex() };
}

} // namespace penmoor
