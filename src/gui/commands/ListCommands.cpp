// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/ListCommands.h"

#include "gui/commands/CommandContext.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"
#include "gui/lists/TrackTableView.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <map>

// Turns key presses, double clicks and context menu requests on the track lists into commands for
// the runner function it was given. The constructor watches the table and viewport of each list
// the context has at that moment, so the lists must exist by then. eventFilter finds the list an
// event belongs to and passes it to onKey or to the menu code. The menu is built anew from the
// entries table at each opening, with its actions enabled for the list's present state. A menu
// action is queued until the menu has closed, while keys and double clicks run their command
// directly.
ListCommands::ListCommands(ICommandContext& context, CommandRunner run, QObject* parent)
    : QObject(parent), m_context(context), m_run(std::move(run)) {
    for (TrackListView* list : m_context.lists())
        install(list);
}

// clang-format off
const QList<ListCommands::Entry>& ListCommands::entries() {
    // The three entries with this text end up in one submenu, because showMenu groups them by it.
    static const char* const kAllmusic = QT_TR_NOOP("View Allmusic Info for");
    // The table keeps the untranslated texts, marked for translation, and showMenu translates them
    // at each opening. The command of a separator is a filler: showMenu passes over an entry with
    // a null text before it looks at the command.
    static const QList<Entry> table = {
        {QT_TR_NOOP("Play"), Command::Play},
        {QT_TR_NOOP("Enqueue in Player"), Command::Enqueue},
        {QT_TR_NOOP("Open File Location"), Command::OpenFileLocation},
        {nullptr, Command::CommandCount},
        {QT_TR_NOOP("Write Tags"), Command::WriteTags},
        {QT_TR_NOOP("Rename Files"), Command::RenameFile},
        {QT_TR_NOOP("Remove Tags"), Command::RemoveTags},
        {QT_TR_NOOP("Remove All Non-ID3 Tags"), Command::removeNonId3Tags},
        {QT_TR_NOOP("Clean Filenames"), Command::CleanFilenames},
        {nullptr, Command::CommandCount},
        {QT_TR_NOOP("Copy ID3v1.1----> ID3v2.x"), Command::CopyV1ToV2},
        {QT_TR_NOOP("Copy ID3v1.1<---- ID3v2.x"), Command::CopyV2ToV1},
        {QT_TR_NOOP("Synchronize Tags"), Command::SynchronizeTags},
        {nullptr, Command::CommandCount},
        {QT_TR_NOOP("Delete File"), Command::DeleteFile},
        {nullptr, Command::CommandCount},
        {QT_TR_NOOP("Select All Items"), Command::SelectAllFiles},
        {QT_TR_NOOP("Invert Selection"), Command::InvertSelection},
        {QT_TR_NOOP("Refresh List"), Command::Refresh},
        {nullptr, Command::CommandCount},
        {QT_TR_NOOP("Export Data"), Command::ExportData},
        {QT_TR_NOOP("Artist"), Command::AllmusicArtist, kAllmusic},
        {QT_TR_NOOP("Album"), Command::AllmusicAlbum, kAllmusic},
        {QT_TR_NOOP("Title/Song"), Command::AllmusicTitle, kAllmusic},
        {nullptr, Command::CommandCount},
        {QT_TR_NOOP("Preferences"), Command::Preferences},
    };
    return table;
}
// clang-format on

void ListCommands::install(TrackListView* list) {
    TrackTableView* table = list->table();
    table->installEventFilter(this);
    // Key presses go to the table, but a right click arrives at its viewport, so both are watched.
    table->viewport()->installEventFilter(this);
    // The first click of a double click has made the row current.
    connect(table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            m_run(Command::Play);
    });
}

TrackListView* ListCommands::listOf(QObject* watched) const {
    for (TrackListView* list : m_context.lists()) {
        if (watched == list->table() || watched == list->table()->viewport())
            return list;
    }
    // Neither a table nor a viewport of the lists; eventFilter then lets the event pass.
    return nullptr;
}

// The list's own keys act only when the list itself has the key, so they never take a
// key typed into a page.
bool ListCommands::onKey(TrackListView* list, const QKeyEvent* key) {
    // Enter on the number pad carries KeypadModifier. Without this mask it would fail the
    // NoModifier test below and not play the file.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_Delete:
        if (modifiers != Qt::NoModifier)
            return false;
        m_run(Command::DeleteFile);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers != Qt::NoModifier)
            return false;
        m_run(Command::Play);
        return true;
    case Qt::Key_F10:
        // The modifiers must match exactly, so Ctrl+Shift+F10 is left to the list.
        if (modifiers != Qt::ShiftModifier)
            return false;
        showMenuAtCurrentRow(list);
        return true;
    default:
        return false;
    }
}

bool ListCommands::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress;
    if (!key && event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    TrackListView* list = listOf(watched);
    if (!list)
        return false;
    // A key the name editor leaves (its Enter) reaches the list too; it is the editor's.
    if (key)
        return watched == list->table() && !list->table()->isEditing() &&
               onKey(list, static_cast<QKeyEvent*>(event));
    // Key presses have returned above, so this can only be a context menu event. Its position is
    // relative to the watched widget, while showMenu expects viewport coordinates; that is why a
    // position on the table is mapped below.
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    // The Menu key opens the menu at the current row; a click where it was made, after the
    // press has made the clicked row current.
    if (menuEvent->reason() == QContextMenuEvent::Keyboard)
        showMenuAtCurrentRow(list);
    else if (watched == list->table()->viewport())
        showMenu(list, menuEvent->pos());
    else
        showMenu(list, list->table()->viewport()->mapFrom(list->table(), menuEvent->pos()));
    // The event ends here even when showMenu declined to open a menu, so the table does not handle
    // it a second time.
    return true;
}

void ListCommands::showMenuAtCurrentRow(TrackListView* list) {
    TrackTableView* table = list->table();
    const QModelIndex current = table->currentIndex();
    // Without a current row the menu opens at the top left corner of the viewport.
    QPoint at = table->viewport()->rect().topLeft();
    if (current.isValid()) {
        // Scrolling comes first because visualRect depends on the scroll position; a row out of
        // view would put the menu outside the list.
        table->scrollTo(current);
        at = table->visualRect(current).center();
    }
    showMenu(list, at);
}

bool ListCommands::applies(Command command, TrackListView* list) {
    switch (command) {
    case Command::Play:
        // With 5 rows, 0 to 4 pass; -1 and 5 do not, and in an empty list no row does.
        return list->m_currentRow >= 0 && list->m_currentRow < list->model()->rowCount();
    case Command::SelectAllFiles:
    case Command::InvertSelection:
        return list->model()->rowCount() > 0;
    case Command::Refresh:
    case Command::Preferences:
        return true;
    default:
        // Commands not named above work on the selection, so they are greyed out while nothing is
        // selected.
        return !list->selectedRows().isEmpty();
    }
}

void ListCommands::showMenu(TrackListView* list, const QPoint& at) {
    // A command is run without naming its list, so a menu on a list other than the shown one could
    // not say which list it is meant for.
    if (!m_context.isIdle() || list != m_context.shownList())
        return;
    // Closing deletes the menu, and the QPointer then turns null, so this never touches a menu
    // that is gone.
    if (m_menu)
        m_menu->close();
    auto* menu = new QMenu(list->table());
    menu->setObjectName(QStringLiteral("listContextMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    std::map<QString, QMenu*> submenus;
    for (const Entry& entry : entries()) {
        if (!entry.text) {
            menu->addSeparator();
            continue;
        }
        QMenu* target = menu;
        if (entry.submenu) {
            // The reference is to the slot in the map: the first entry with a title creates the
            // submenu, and later ones find it there.
            QMenu*& sub = submenus[QLatin1String(entry.submenu)];
            if (!sub)
                sub = menu->addMenu(tr(entry.submenu));
            target = sub;
        }
        QAction* action = target->addAction(tr(entry.text));
        action->setEnabled(applies(entry.command, list));
        const Command command = entry.command;
        // Run once the menu has closed, so a command's own dialogs open over the window.
        connect(action, &QAction::triggered, this, [this, command] {
            QMetaObject::invokeMethod(
                this, [this, command] { m_run(command); }, Qt::QueuedConnection);
        });
    }
    // A submenu as a whole follows the same test as the entries in it, so it cannot be opened just
    // to show greyed entries.
    for (const auto& [title, sub] : submenus)
        sub->setEnabled(!list->selectedRows().isEmpty());
    m_menu = menu;
    // popup returns at once, so the method ends while the menu is still open.
    menu->popup(list->table()->viewport()->mapToGlobal(at));
}
