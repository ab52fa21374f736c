// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/formats/FormatPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The characters the separator box shows whole.
constexpr int kSeparatorChars = 6;
} // namespace

// Builds the editor group above the list group and connects their buttons. The pure virtual
// methods must not be called from here, since the subclass does not exist yet; the connections
// reach them only later, when the user acts.
FormatPage::FormatPage(const QString& groupTitle, const QString& listTitle,
                       const QStringList& separators, bool sorted, INotifier& notifier,
                       QWidget* parent)
    : QWidget(parent), m_notifier(notifier), m_edit(new QLineEdit), m_separator(new QComboBox),
      m_list(new QListWidget) {
    m_edit->setObjectName(QStringLiteral("formatEdit"));
    m_separator->setObjectName(QStringLiteral("separatorCombo"));
    m_list->setObjectName(QStringLiteral("storedFormatList"));
    m_edit->setAccessibleName(tr("Format"));
    m_separator->setAccessibleName(tr("Separator"));
    m_list->setAccessibleName(tr("Stored formats"));
    m_separator->setEditable(true);
    QStringList items = separators;
    if (sorted)
        items.sort();
    m_separator->addItems(items);
    // Wide enough for a separator of a few characters with its blanks, shown from its
    // start: sized to its items alone the box showed " - " as "-".
    m_separator->setMinimumContentsLength(kSeparatorChars);
    m_separator->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_separator->setCurrentText(QStringLiteral(" - "));
    m_separator->lineEdit()->setCursorPosition(0);

    auto* editGroup = new QGroupBox(groupTitle);
    auto* editBox = new QVBoxLayout(editGroup);
    // Subclasses fill this layout in their own constructors. It is added first, which puts their
    // buttons above the separator row and the editor.
    m_buttonArea = new QVBoxLayout;
    editBox->addLayout(m_buttonArea);
    auto* separatorRow = new QHBoxLayout;
    separatorRow->addWidget(m_separator);
    QPushButton* addSeparator = addButton(tr("Add &Separator"), "addSeparatorButton");
    separatorRow->addWidget(addSeparator);
    separatorRow->addStretch(1);
    editBox->addLayout(separatorRow);
    editBox->addWidget(m_edit);
    auto* editButtons = new QHBoxLayout;
    QPushButton* store = addButton(tr("Store &Format"), "storeFormatButton");
    QPushButton* empty = addButton(tr("E&mpty"), "emptyButton");
    editButtons->addWidget(store);
    editButtons->addWidget(empty);
    editButtons->addStretch(1);
    editBox->addLayout(editButtons);

    auto* listGroup = new QGroupBox(listTitle);
    auto* listBox = new QHBoxLayout(listGroup);
    listBox->addWidget(m_list, 1);
    auto* listButtons = new QVBoxLayout;
    QPushButton* edit = addButton(tr("&Edit Format"), "editFormatButton");
    QPushButton* remove = addButton(tr("&Delete Format"), "deleteFormatButton");
    QPushButton* up = addButton(tr("Move &up"), "moveUpButton");
    QPushButton* down = addButton(tr("Move D&own"), "moveDownButton");
    for (QPushButton* button : {edit, remove, up, down})
        listButtons->addWidget(button);
    listButtons->addStretch(1);
    listBox->addLayout(listButtons);

    auto* column = new QVBoxLayout(this);
    column->addWidget(editGroup);
    column->addWidget(listGroup, 1);

    // setText() does not emit textEdited(), so the text rewritten in onTextEdited() does not start
    // it again.
    connect(m_edit, &QLineEdit::textEdited, this, &FormatPage::onTextEdited);
    // Follows clicks and not changes of the current row, so a row selected by code, as in
    // storeFormat(), does not overwrite the editor.
    connect(m_list, &QListWidget::itemClicked, this, &FormatPage::onEntryChosen);
    connect(addSeparator, &QPushButton::clicked, this,
            [this] { insertAtCursor(m_separator->currentText()); });
    connect(store, &QPushButton::clicked, this, [this] {
        // storeFormat() leaves the focus on the list; after the button it goes back to the editor
        // for the next format.
        if (storeFormat())
            m_edit->setFocus();
    });
    connect(empty, &QPushButton::clicked, this, &FormatPage::emptyEditor);
    connect(edit, &QPushButton::clicked, this, &FormatPage::editFormat);
    connect(remove, &QPushButton::clicked, this, &FormatPage::deleteFormat);
    connect(up, &QPushButton::clicked, this, [this] { moveEntry(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveEntry(1); });
}

QPushButton* FormatPage::addButton(const QString& text, const char* name) {
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the editor
    // could then press one of them.
    button->setAutoDefault(false);
    return button;
}

void FormatPage::setFormats(const QStringList& stored, const QString& chosen) {
    m_list->clear();
    m_list->addItems(stored);
    // When `chosen` is not in the list the row is -1 and nothing is selected. The editor still
    // shows the text, but chosenFormat() stays empty until an entry is selected.
    m_list->setCurrentRow(findEntry(chosen));
    showText(chosen);
    m_edit->setFocus();
}

QStringList FormatPage::storedFormats() const {
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out.append(m_list->item(i)->text());
    return out;
}

QString FormatPage::chosenFormat() const {
    const QListWidgetItem* item = m_list->currentItem();
    // A current item is not enough: clearSelection() in editFormat() leaves a neighbour current
    // but unselected, and that one was not chosen.
    return item && item->isSelected() ? item->text() : QString();
}

// Gives the first matching row, or -1 when there is none.
int FormatPage::findEntry(const QString& text) const {
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool FormatPage::storeFormat() {
    const QString text = m_edit->text();
    if (!parses(text))
        return false;
    // An entry that differs only in case is kept with its own spelling: storing "<artist>" while
    // "<Artist>" is listed just selects "<Artist>".
    int row = findEntry(text);
    if (row < 0) {
        m_list->insertItem(0, text);
        row = 0;
    }
    m_list->setCurrentRow(row);
    m_list->setFocus();
    return true;
}

// QLineEdit::insert() also replaces whatever text is selected.
void FormatPage::insertAtCursor(const QString& text) {
    m_edit->insert(text);
    m_edit->setFocus();
}

// Shows a whole new text; the empty list tells textShown() that no shortcut was typed and the full
// text counts.
void FormatPage::showText(const QString& text) {
    m_edit->setText(text);
    m_edit->end(false);
    textShown({});
}

void FormatPage::onTextEdited(const QString& text) {
    // Both replacement steps move this position along. Typing "*1" into an empty editor leaves it
    // at 2, and "<Artist>" carries it to 8.
    int cursor = m_edit->cursorPosition();
    QStringList typed;
    QString changed = replaceShortcuts(text, shortcuts(), &cursor, &typed);
    changed = afterShortcuts(changed, &cursor);
    // Ordinary typing ends here. Setting the text again would clear the editor's undo history.
    if (changed == text)
        return;
    m_edit->setText(changed);
    // setText() puts the cursor at the end, so the tracked position has to be set after it.
    m_edit->setCursorPosition(cursor);
    textShown(typed);
}

void FormatPage::onEntryChosen() {
    if (const QListWidgetItem* item = m_list->currentItem()) {
        showText(item->text());
        // The result is not used; the call lets the parser tell the user what is wrong with an
        // entry that does not parse.
        parses(item->text());
    }
}

void FormatPage::emptyEditor() {
    showText(QString());
    m_edit->setFocus();
}

void FormatPage::editFormat() {
    // The text stays in the editor, to be changed and stored again.
    if (QListWidgetItem* item = m_list->currentItem(); item && item->isSelected()) {
        // Copied before the item is deleted. takeItem() hands the item over to the caller, hence
        // the delete.
        m_edit->setText(item->text());
        delete m_list->takeItem(m_list->row(item));
        // The list may move its selection to a neighbour when an item is taken; clearing it keeps
        // that neighbour from counting as chosen.
        m_list->clearSelection();
    }
    m_edit->setFocus();
}

void FormatPage::deleteFormat() {
    QListWidgetItem* item = m_list->currentItem();
    if (!item || !item->isSelected())
        return;
    const int row = m_list->row(item);
    delete m_list->takeItem(row);
    if (m_list->count() == 0) {
        showText(QString());
    } else {
        // Selects the entry above the deleted one: after row 3 comes row 2, and after row 0 the
        // new row 0. The editor follows the selection.
        m_list->setCurrentRow(std::max(0, row - 1));
        showText(m_list->currentItem()->text());
    }
    m_list->setFocus();
}

void FormatPage::moveEntry(int step) {
    QListWidgetItem* item = m_list->currentItem();
    const int count = m_list->count();
    if (!item || !item->isSelected() || count < 2)
        return;
    // The top entry moves up to the bottom, the bottom entry down to the top.
    const int row = m_list->row(item);
    // Adding `count` keeps the remainder from going negative. With 4 entries, row 0 and step -1
    // give 3, and row 3 and step 1 give 0.
    const int to = (row + step + count) % count;
    // The item is taken out before it is inserted, so `to` counts in the shortened list and is the
    // row where the item ends up. The selection is then set again so that it stays chosen.
    m_list->insertItem(to, m_list->takeItem(row));
    m_list->setCurrentRow(to);
}
