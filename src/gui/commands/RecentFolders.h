// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class FolderCommands;
class ICommandContext;
class QMenu;
class QWidget;

// File > Recent Folders: the last folders loaded, the newest first, kept in the settings.
// Choosing one loads it; a folder that is gone is greyed, as is every entry while long work
// runs; "Clear" empties the list.
class RecentFolders : public QObject {
    Q_OBJECT
public:
    // How many folders the list keeps.
    static constexpr int kKept = 10;

    // The menu is a child of `window`, into whose File menu it goes.
    RecentFolders(ICommandContext& context, FolderCommands& folders, QWidget* window);

    QMenu* menu() const { return m_menu; }
    // Puts a folder at the top of the list.
    void remember(const QString& folder);

private:
    // Fills the menu from the settings; it opens with what they hold now.
    void fill();

    ICommandContext& m_context;
    FolderCommands& m_folders;
    QMenu* m_menu;
};
