#include "gui/lists/InPlaceRename.h"

#include "core/tags/ColumnIds.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"
#include "gui/lists/TrackTableView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

// Hands the typed name on instead of writing it into the model.
class NameDelegate : public QStyledItemDelegate {
public:
    NameDelegate(InPlaceRename* rename, TrackListView* list)
        : QStyledItemDelegate(rename), m_rename(rename), m_list(list) {}

    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        const auto* edit = qobject_cast<QLineEdit*>(editor);
        if (!edit || edit->text() == index.data(Qt::DisplayRole).toString())
            return;
        Q_EMIT m_rename->renameRequested(m_list, index.row(), edit->text());
    }

private:
    InPlaceRename* m_rename;
    TrackListView* m_list;
};

} // namespace

InPlaceRename::InPlaceRename(TrackListView* list) : QObject(list), m_list(list) {
    TrackTableView* table = list->table();
    table->setItemDelegateForColumn(kColFileName, new NameDelegate(this, list));
    table->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    table->installEventFilter(this);
}

bool InPlaceRename::start() {
    const qsizetype row = m_list->m_currentRow;
    if (row < 0 || row >= m_list->model()->rowCount())
        return false;
    TrackTableView* table = m_list->table();
    const QModelIndex index = m_list->model()->index(int(row), kColFileName);
    table->setFocus();
    table->setCurrentIndex(index);
    table->edit(index);
    return true;
}

bool InPlaceRename::eventFilter(QObject* watched, QEvent* event) {
    // F2 on a single row edits its name here; with several rows it stays the window's
    // Rename Files key.
    const bool isKey =
        event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!isKey)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F2 || key->modifiers() != Qt::NoModifier ||
        m_list->selectedRows().size() > 1)
        return QObject::eventFilter(watched, event);
    event->accept();
    if (event->type() == QEvent::KeyPress)
        start();
    return true;
}
