/*
 * Shows the item names in a QListView backed by a small list model. The model holds the names as
 * UTF-8 strings and converts a row only when the view asks for it. The view allows one selected
 * entry at a time, and its selection is read and set by row number.
 */
#include "ui/main/itemlist.h"

#include <stdexcept>

#include <QAbstractListModel>

namespace penmoor {

class ItemListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void replace(std::vector<std::string> names)
    {
        // A model reset drops the view's selection, which is why no entry is selected after a
        // replace.
        beginResetModel();
        m_names = std::move(names);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A flat list: only the invisible root has rows.
        return parent.isValid() ? 0 : static_cast<int>(m_names.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The tooltip gives the same name as the row, so a name wider than the list can still be
        // read.
        if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
            return {};
        }
        const std::string& name = m_names[static_cast<std::size_t>(index.row())];
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }

private:
    std::vector<std::string> m_names;
};

ItemList::ItemList(QWidget* parent)
    : QListView(parent)
    , m_model(new ItemListModel(this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Entries are never edited in place.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row is one line of text, so the view never measures more than the rows it shows.
    setUniformItemSizes(true);
    setLayoutMode(QListView::SinglePass);
    // Long names are cut off at the edge instead of being shortened with an ellipsis.
    setTextElideMode(Qt::ElideNone);
}

ItemList::~ItemList() = default;

void ItemList::replaceEntries(std::vector<std::string> names)
{
    m_model->replace(std::move(names));
}

int ItemList::entryCount() const
{
    return m_model->rowCount();
}

void ItemList::setSelectedIndex(int index)
{
    if (index < -1 || index >= entryCount()) {
        throw std::out_of_range(
            "List1 has no entry " + std::to_string(index) + " among " + std::to_string(entryCount()));
    }
    if (index == -1) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex modelIndex = m_model->index(index);
    // Also moves the current index, so keyboard navigation continues from the selected entry.
    selectionModel()->setCurrentIndex(modelIndex, QItemSelectionModel::ClearAndSelect);
    scrollTo(modelIndex);
}

int ItemList::selectedIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

QSize ItemList::sizeHint() const
{
    constexpr int kScreenfulOfLines = 14;
    // With a line spacing of 16 pixels and a 1-pixel frame, this is 16 * 14 + 2 = 226 pixels.
    return { minimumWidth(), fontMetrics().lineSpacing() * kScreenfulOfLines + 2 * frameWidth() };
}

QItemSelectionModel::SelectionFlags ItemList::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    // Only a deselect of the entry that is already selected is dropped; selecting another entry
    // still replaces it.
    if (command.testFlag(QItemSelectionModel::Deselect) && selectionModel()->isSelected(index)) {
        return QItemSelectionModel::NoUpdate;
    }
    return command;
}

} // namespace penmoor
