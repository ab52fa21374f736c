// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lists/InPlaceRename.h"

#include "core/tags/ColumnIds.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"
#include "gui/lists/TrackTableView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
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
        // Committing an unchanged name asks for no rename.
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
    // Qt's own "selected clicked" trigger would also keep a larger selection on a click,
    // so the slow second click is told apart here.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->installEventFilter(this);
    m_viewport = table->viewport();
    m_viewport->installEventFilter(this);
    m_slowClick.setSingleShot(true);
    connect(&m_slowClick, &QTimer::timeout, this, [this] {
        const QList<qsizetype> selected = m_list->selectedRows();
        if (selected.size() == 1 && selected.front() == m_pressedRow)
            start();
        m_clickedRow = -1;
    });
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
    // The name is selected without its extension, so that typing replaces the name and
    // keeps the extension.
    if (auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(index))) {
        const qsizetype dot = editor->text().lastIndexOf(QLatin1Char('.'));
        editor->setSelection(0, int(dot > 0 ? dot : editor->text().size()));
    }
    return true;
}

bool InPlaceRename::eventFilter(QObject* watched, QEvent* event) {
    // Compared, not asked of the list: events still come while the list is taken down.
    if (watched == m_viewport) {
        filterMouse(event);
        return QObject::eventFilter(watched, event);
    }
    // A click that gives the list the focus is a first click, whatever row it hits.
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::KeyPress)
        m_clickedRow = -1;
    return filterKey(event) || QObject::eventFilter(watched, event);
}

// F2 on a single row edits its name here; with several rows it stays the window's
// Rename Files key.
bool InPlaceRename::filterKey(QEvent* event) {
    const bool isKey =
        event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!isKey)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F2 || key->modifiers() != Qt::NoModifier ||
        m_list->selectedRows().size() > 1)
        return false;
    // Accepting the ShortcutOverride makes Qt send F2 on as a key press instead of triggering a
    // window shortcut. The editor waits for that KeyPress, so it opens once.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        start();
    return true;
}

void InPlaceRename::filterMouse(QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::MouseButtonDblClick) {
        m_slowClick.stop();
        m_pressedRow = -1;
        m_clickedRow = -1;
        return;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex at = m_list->table()->indexAt(mouse->position().toPoint());
    const bool plainOnName = mouse->button() == Qt::LeftButton &&
                             mouse->modifiers() == Qt::NoModifier && at.isValid() &&
                             at.column() == kColFileName;
    if (type == QEvent::MouseButtonPress) {
        m_slowClick.stop();
        const QList<qsizetype> selected = m_list->selectedRows();
        // Only the second of two clicks on the same row opens the editor: the first may
        // only be meant to give the list the focus.
        const bool second = plainOnName && at.row() == m_clickedRow &&
                            m_list->table()->hasFocus() && selected.size() == 1 &&
                            selected.front() == at.row();
        m_pressedRow = second ? at.row() : -1;
    } else if (plainOnName) {
        if (m_pressedRow >= 0 && at.row() == m_pressedRow)
            m_slowClick.start(QApplication::doubleClickInterval());
        else
            m_clickedRow = at.row();
    } else {
        m_clickedRow = -1;
    }
}
