// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/RecentFolders.h"

#include "core/settings/Settings.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/FolderCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

// Keeps a submenu of recently loaded folders whose data lives in the settings, not in the menu.
// Each finished load puts the current folder at the front of the stored list. The menu is rebuilt
// from that list whenever it is about to show, so nothing has to update it in between. Choosing an
// entry goes through FolderCommands, whose finished load leads back to remember().
RecentFolders::RecentFolders(ICommandContext& context, FolderCommands& folders, QWidget* window)
    : QObject(window), m_context(context), m_folders(folders),
      m_menu(new QMenu(tr("Recent &Folders"), window)) {
    m_menu->setObjectName(QStringLiteral("recentFoldersMenu"));
    connect(m_menu, &QMenu::aboutToShow, this, &RecentFolders::fill);
    connect(&m_folders, &FolderCommands::loadFinished, this,
            [this] { remember(m_context.settings().m_currentFolder); });
}

void RecentFolders::remember(const QString& folder) {
    if (folder.isEmpty())
        return;
    QStringList& recent = m_context.settings().m_recentFolders;
    // Removing before prepending moves a known folder instead of doubling it: A, B, C becomes C,
    // A, B when C is loaded again.
    recent.removeAll(folder);
    recent.prepend(folder);
    while (recent.size() > kKept)
        recent.removeLast();
}

void RecentFolders::fill() {
    m_menu->clear();
    QStringList& recent = m_context.settings().m_recentFolders;
    // A settings file edited by hand may hold more, or the same folder twice.
    recent.removeDuplicates();
    // Trims the stored list itself, as `recent` is a reference into the settings.
    while (recent.size() > kKept)
        recent.removeLast();
    const bool idle = m_context.isIdle();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        // A copy for the lambda below: loading changes the stored list, so a reference or index
        // could then mean another folder.
        const QString folder = recent[i];
        // 1 to 9, then 0 for the tenth, as mnemonics; an "&" of the name is shown as is.
        QString shown = QDir::toNativeSeparators(folder);
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        // Index 0 gives 1 and index 9 gives 10 % 10 = 0. The folder is filled in last, so a "%1"
        // in its name stays untouched.
        QAction* entry = m_menu->addAction(tr("&%1 %2").arg((i + 1) % 10).arg(shown));
        entry->setObjectName(QStringLiteral("recentFolderAction%1").arg(i));
        entry->setData(folder);
        entry->setEnabled(idle && QFileInfo(folder).isDir());
        connect(entry, &QAction::triggered, this, [this, folder] { m_folders.loadFolder(folder); });
    }
    if (recent.isEmpty()) {
        QAction* none = m_menu->addAction(tr("No Recent Folders"));
        none->setEnabled(false);
    }
    m_menu->addSeparator();
    QAction* clear = m_menu->addAction(tr("&Clear"));
    clear->setObjectName(QStringLiteral("clearRecentFoldersAction"));
    clear->setEnabled(!recent.isEmpty());
    connect(clear, &QAction::triggered, this,
            [this] { m_context.settings().m_recentFolders.clear(); });
}
