// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/ViewCommands.h"

#include "gui/commands/CommandContext.h"
#include "gui/commands/FormatCommands.h"
#include "gui/lists/TrackListView.h"
#include "gui/lists/TrackTableView.h"
#include "gui/pages/TagPage.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>

// Keeps the tab, the list above it and the page's contents in step, and moves the focus between
// list and page. A click on a tab, a View command and the restored tab all end in
// showSelectedTab(), which compares m_currentTab, the tab being left, with the tab widget's index,
// already the new one. The focus switch remembers the field last left in m_lastEditFocus, which
// becomes null by itself when that widget is destroyed.
ViewCommands::ViewCommands(ICommandContext& context, QTabWidget* tabs, QStackedWidget* listStack,
                           FormatCommands& formats, QObject* parent)
    : CommandFamily(parent), m_context(context), m_tabs(tabs), m_listStack(listStack),
      m_formats(formats) {
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { showSelectedTab(); });
}

QList<Command> ViewCommands::commands() const {
    return {Command::SelectAllFiles, Command::InvertSelection, Command::ViewID3v1,
            Command::ViewID3v2,      Command::ViewLyrics,      Command::ViewFourth,
            Command::SwitchFocus};
}

void ViewCommands::run(Command command) {
    switch (command) {
    case Command::SelectAllFiles:
        m_context.shownList()->selectAll();
        return;
    case Command::InvertSelection:
        m_context.shownList()->invertSelection();
        return;
    case Command::ViewID3v1:
        selectTab(0);
        return;
    case Command::ViewID3v2:
        selectTab(1);
        return;
    case Command::ViewLyrics:
        selectTab(2);
        return;
    case Command::ViewFourth:
        selectTab(3);
        return;
    case Command::SwitchFocus:
        switchWindowFocus();
        return;
    default:
        return;
    }
}

// The tab widget signals only a real change of index, so choosing the shown tab again has to call
// the steps directly.
void ViewCommands::selectTab(int tab) {
    if (m_tabs->currentIndex() == tab)
        showSelectedTab(); // the same steps as for a change of tab
    else
        m_tabs->setCurrentIndex(tab);
}

// A saved index outside the tabs falls back to the first: 7 with four tabs gives 0.
void ViewCommands::restoreTab(int tab) {
    m_currentTab = 0;
    {
        // Without the blocker a changed index would run the steps through the signal, and the call
        // below would run them a second time.
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(tab >= 0 && tab < m_tabs->count() ? tab : 0);
    }
    showSelectedTab();
}

// The order matters: edits are saved while the old selection still stands, then the current file
// is carried over, and only then is the page filled from the new list.
void ViewCommands::showSelectedTab() {
    const int oldTab = m_currentTab;
    const int newTab = m_tabs->currentIndex();
    // Edits made on the page being left go to its files before another page shows.
    for (TrackListView* list : m_context.lists())
        list->savePageEdits();
    // The old page is released first and the new one locked last, once it is filled. When the tab
    // stays the same, its page is unlocked, filled and locked again.
    m_formats.lockPage(m_context.pageOfTab(oldTab), false);

    // The same file stays current when the shown list changes.
    TrackListView* id3v1List = m_context.list(TrackList::Id3v1);
    TrackListView* id3v2List = m_context.list(TrackList::Id3v2);
    // Leaving tab 0 hands its file to the ID3v2 list, and entering tab 0 hands it back. A change
    // between the other tabs carries nothing. From tab 0 to tab 0 both steps run, the ID3v1 list's
    // file going first.
    if (oldTab == 0)
        id3v2List->makeFileCurrent(id3v1List->rowPath(id3v1List->m_currentRow));
    if (newTab == 0)
        id3v1List->makeFileCurrent(id3v2List->rowPath(id3v2List->m_currentRow));

    m_currentTab = newTab;
    TrackListView* shown = m_context.shownList();
    shown->fillPageFromSelection();
    m_listStack->setCurrentWidget(shown);
    m_formats.lockPage(m_context.pageOfTab(newTab), true);
}

QWidget* ViewCommands::firstEditControl() const {
    if (TagPage* page = m_context.shownPage())
        return page->fieldControl(TagField::Title);
    return nullptr;
}

// More than a question: when the answer is no, the focus moves to the first field if that is
// enabled. switchWindowFocus() relies on this. A disabled control counts as outside, and so does
// null.
bool ViewCommands::isInEditArea(QWidget* widget) {
    bool inside = false;
    if (widget && widget->isEnabled()) {
        if (TagPage* page = m_context.shownPage())
            inside = page->isAncestorOf(widget);
    }
    if (!inside) {
        QWidget* first = firstEditControl();
        if (first && first->isEnabled())
            first->setFocus(Qt::ShortcutFocusReason);
    }
    return inside;
}

void ViewCommands::switchWindowFocus() {
    QWidget* focus = QApplication::focusWidget();
    TrackListView* list = m_context.shownList();
    // Nothing is remembered on the first use, or once the remembered widget is gone. The focus
    // then goes to the first field wherever it was, or to the list when no field can take it.
    if (!m_lastEditFocus) {
        QWidget* first = firstEditControl();
        if (first && first->isEnabled())
            first->setFocus(Qt::ShortcutFocusReason);
        else
            list->focusList();
        m_lastEditFocus = QApplication::focusWidget();
        return;
    }
    bool onList = false;
    for (TrackListView* each : m_context.lists())
        onList = onList || focus == each->table();
    if (!onList) {
        // Called for its effect on the focus: if that was outside the page's fields, it moves to
        // the first one, and the next line remembers that. Both must come before the list takes
        // the focus.
        isInEditArea(focus);
        m_lastEditFocus = QApplication::focusWidget();
        list->focusList();
        return;
    }
    // The remembered field may be disabled by now or belong to another tab's page; the call has
    // then already put the focus on the first field.
    if (isInEditArea(m_lastEditFocus))
        m_lastEditFocus->setFocus(Qt::ShortcutFocusReason);
}
