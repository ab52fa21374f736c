// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/preferences/PreferencesDialog.h"

#include "gui/preferences/ColumnPages.h"
#include "gui/preferences/OptionPages.h"
#include "gui/preferences/PreferencesCaption.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Builds a dialog in which a table entry, a tree item and a stacked page share one index, the
// number of a PreferencesPageId. The constructor loads each page from the dialog's own copy of the
// settings, and showPage() moves the stack, the caption and the tree to one index together. A
// choice in the tree reaches showPage() through the index stored in the item. The pages write to
// the copy only in accept(), so after a rejection values() still returns what was passed in.
struct PageEntry {
    const char* caption; // untranslated
    int parent;          // index of the entry it sits under; -1 at the top
};
// The order must match PreferencesPageId and the m_pages list in the constructor, since all are
// read with the same index. A parent must stand before its children, because the constructor looks
// it up among the items made so far: entry 3 has parent 1, so it hangs under "ID3v2.x Tab".
constexpr PageEntry kEntries[] = {
    {QT_TRANSLATE_NOOP("PreferencesDialog", "ID3v1.1 Tab"), -1},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "ID3v2.x Tab"), -1},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "ID3v1.1 Export Tags"), 0},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "ID3v2.x Export Tags"), 1},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "ID3v1.1 Show/Hide Columns"), 0},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "ID3v2.x Show/Hide Columns"), 1},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Correct Case"), -1},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Colors"), -1},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Copy Tags"), -1},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Miscellaneous"), -1},
};
} // namespace

PreferencesDialog::PreferencesDialog(const SettingsValues& values, std::array<int, 2> listWidths,
                                     PreferencesPageId first, QWidget* parent)
    : QDialog(parent), m_values(values), m_tree(new QTreeWidget(this)),
      m_caption(new PreferencesCaption(tr("Quorvel Tag Editor"), this)),
      m_stack(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("preferencesDialog"));
    setWindowTitle(tr("Preferences"));
    m_tree->setObjectName(QStringLiteral("preferencesTree"));
    m_tree->setAccessibleName(tr("Preference pages"));
    m_tree->header()->hide();
    m_tree->setMaximumWidth(260);

    // The pages are created without a parent; the stack takes ownership when they are added to it
    // below.
    m_pages = {new EmptyPreferencesPage,
               new EmptyPreferencesPage,
               new ExportColumnsPage(TrackList::Id3v1),
               new ExportColumnsPage(TrackList::Id3v2),
               new ShownColumnsPage(TrackList::Id3v1, listWidths[0]),
               new ShownColumnsPage(TrackList::Id3v2, listWidths[1]),
               new CaseWordsPage,
               new ColoursPage,
               new CopyTagsPage,
               new MiscellaneousPage};
    for (size_t i = 0; i < m_pages.size(); ++i) {
        const PageEntry& entry = kEntries[i];
        const QStringList text{tr(entry.caption)};
        m_items[i] = entry.parent < 0 ? new QTreeWidgetItem(m_tree, text)
                                      : new QTreeWidgetItem(m_items[size_t(entry.parent)], text);
        // The handler of currentItemChanged turns this number back into a page id.
        m_items[i]->setData(0, Qt::UserRole, int(i));
        m_pages[i]->load(m_values);
        // Adding in loop order makes the page's stack index equal to i, which showPage() and
        // currentPage() rely on.
        m_stack->addWidget(m_pages[i]);
    }
    m_tree->expandAll();
    // Wide enough for the captions whole, which are longer in some languages.
    int widest = 0;
    // A caption is pushed right by one indentation at the top level and by two below it: 100
    // pixels of text under a parent, with an indentation of 20, need 140.
    for (size_t i = 0; i < m_items.size(); ++i) {
        const int depth = kEntries[i].parent < 0 ? 1 : 2;
        widest = std::max(widest, m_tree->fontMetrics().horizontalAdvance(m_items[i]->text(0)) +
                                      depth * m_tree->indentation());
    }
    // The cap equals the maximum width set above, so a long translation cannot push the minimum
    // past it.
    m_tree->setMinimumWidth(std::min(widest + 2 * m_tree->frameWidth() + 8, 260));
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            showPage(PreferencesPageId(item->data(0, Qt::UserRole).toInt()));
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* right = new QVBoxLayout;
    right->addWidget(m_caption);
    right->addWidget(m_stack, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(m_tree);
    top->addLayout(right, 1);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top, 1);
    box->addWidget(buttons);
    showPage(first);
}

// Setting the current item can emit currentItemChanged and call this again with the same id; that
// call finds the item already current, so it ends there.
void PreferencesDialog::showPage(PreferencesPageId id) {
    const size_t index = size_t(id);
    m_stack->setCurrentIndex(int(index));
    m_caption->setText(tr(kEntries[index].caption));
    m_tree->setCurrentItem(m_items[index]);
}

PreferencesPageId PreferencesDialog::currentPage() const {
    return PreferencesPageId(m_stack->currentIndex());
}

// The pages save before the base class closes the dialog and emits accepted(), so values() is up
// to date by then. Pages that were not opened save too.
void PreferencesDialog::accept() {
    for (PreferencesPage* page : m_pages)
        page->save(m_values);
    QDialog::accept();
}
