// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/preferences/ColumnChooser.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Lets the user split column titles between two lists and put the chosen ones in order. The two
// list widgets hold all the state: a title is moved by taking its item out of one list and
// inserting the same item in the other. setColumns fills both lists, the buttons call the move
// methods, and chosen and others read the titles back from top to bottom, so the order on screen
// is the order returned.
QStringList texts(const QListWidget* list) {
    QStringList out;
    for (int row = 0; row < list->count(); ++row)
        out.append(list->item(row)->text());
    return out;
}

// selectedItems promises no order, so the rows are sorted here; the callers rely on them running
// from top to bottom.
QList<int> selectedRows(const QListWidget* list) {
    QList<int> rows;
    for (const QListWidgetItem* item : list->selectedItems())
        rows.append(list->row(item));
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The selected titles of `from`, top first, each moved to the top of `to`.
void moveSelected(QListWidget* from, QListWidget* to) {
    const QList<int> rows = selectedRows(from);
    // Items are gathered before the first one is taken, because each removal shifts the rows below
    // it. With A and C selected in A, B, C, the other list then starts C, A: the later item is
    // inserted above the earlier.
    QList<QListWidgetItem*> items;
    for (int row : rows)
        items.append(from->item(row));
    // The row is looked up afresh for each item, as the earlier removals may have moved it.
    for (QListWidgetItem* item : items)
        to->insertItem(0, from->takeItem(from->row(item)));
}

// Taking from the top and inserting at the top reverses the order: A, B, C arrives as C, B, A,
// above what was there.
void moveAll(QListWidget* from, QListWidget* to) {
    while (from->count() > 0)
        to->insertItem(0, from->takeItem(0));
}
} // namespace

ColumnChooser::ColumnChooser(const QString& chosenTitle, const QString& otherTitle, QWidget* parent)
    : QWidget(parent), m_chosen(new QListWidget(this)), m_others(new QListWidget(this)) {
    m_chosen->setObjectName(QStringLiteral("chosenColumns"));
    m_others->setObjectName(QStringLiteral("otherColumns"));
    for (QListWidget* list : {m_chosen, m_others})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* buttons = new QVBoxLayout;
    auto button = [&](const char* text, const char* name, void (ColumnChooser::*slot)()) {
        auto* b = new QPushButton(tr(text), this);
        b->setObjectName(QLatin1String(name));
        // Keeps Enter, pressed elsewhere in a dialog, from moving columns.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    buttons->addStretch(1);
    button(QT_TR_NOOP("<<Add"), "addColumnButton", &ColumnChooser::add);
    button(QT_TR_NOOP("Remove>>"), "removeColumnButton", &ColumnChooser::remove);
    button(QT_TR_NOOP("<<Add All"), "addAllColumnsButton", &ColumnChooser::addAll);
    button(QT_TR_NOOP("Remove All>>"), "removeAllColumnsButton", &ColumnChooser::removeAll);
    button(QT_TR_NOOP("Up"), "columnUpButton", &ColumnChooser::moveUp);
    button(QT_TR_NOOP("Down"), "columnDownButton", &ColumnChooser::moveDown);
    buttons->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* chosenLabel = new QLabel(chosenTitle, this);
    auto* otherLabel = new QLabel(otherTitle, this);
    chosenLabel->setBuddy(m_chosen);
    otherLabel->setBuddy(m_others);
    m_chosen->setAccessibleName(chosenTitle);
    m_others->setAccessibleName(otherTitle);
    grid->addWidget(chosenLabel, 0, 0);
    grid->addWidget(otherLabel, 0, 2);
    grid->addWidget(m_chosen, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(m_others, 1, 2);
}

void ColumnChooser::setColumns(const QStringList& chosen, const QStringList& others) {
    m_chosen->clear();
    m_others->clear();
    m_chosen->addItems(chosen);
    m_others->addItems(others);
    for (QListWidget* list : {m_chosen, m_others}) {
        // An empty list has no item 0 to select.
        if (list->count() > 0)
            list->item(0)->setSelected(true);
    }
}

QStringList ColumnChooser::chosen() const {
    return texts(m_chosen);
}

QStringList ColumnChooser::others() const {
    return texts(m_others);
}

void ColumnChooser::add() {
    moveSelected(m_others, m_chosen);
}

void ColumnChooser::remove() {
    moveSelected(m_chosen, m_others);
}

void ColumnChooser::addAll() {
    moveAll(m_others, m_chosen);
}

void ColumnChooser::removeAll() {
    moveAll(m_chosen, m_others);
}

// One step for each selected title; with the end title among them, that one goes round to
// the other end and the rest stay where they are.
void ColumnChooser::moveUp() {
    const QList<int> rows = selectedRows(m_chosen);
    if (rows.isEmpty())
        return;
    // Taking an item out of the list drops its selection, so the item pointers are kept and
    // selected again at the end. The user can then press the button repeatedly.
    const QList<QListWidgetItem*> selected = m_chosen->selectedItems();
    // With A and C selected in A, B, C, D the result is B, C, D, A: only A is moved.
    if (rows.first() == 0) {
        m_chosen->addItem(m_chosen->takeItem(0));
    } else {
        // Rows go from top to bottom, so a move never disturbs a row still to come. B and C
        // selected in A, B, C, D: B moves to row 0, C is still at row 2 and moves to row 1, giving
        // B, C, A, D.
        for (int row : rows)
            m_chosen->insertItem(row - 1, m_chosen->takeItem(row));
    }
    for (QListWidgetItem* item : selected)
        item->setSelected(true);
}

void ColumnChooser::moveDown() {
    QList<int> rows = selectedRows(m_chosen);
    if (rows.isEmpty())
        return;
    const QList<QListWidgetItem*> selected = m_chosen->selectedItems();
    const int last = m_chosen->count() - 1;
    if (rows.last() == last) {
        m_chosen->insertItem(0, m_chosen->takeItem(last));
    } else {
        // Here the lowest row has to go first. B and C in A, B, C, D become A, D, B, C; starting
        // with B would push C up to row 1, and row 2 would then pick B a second time.
        std::reverse(rows.begin(), rows.end());
        for (int row : rows)
            m_chosen->insertItem(row + 1, m_chosen->takeItem(row));
    }
    for (QListWidgetItem* item : selected)
        item->setSelected(true);
}
