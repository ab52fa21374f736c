// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/commands/CommandTable.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <functional>

class ICommandContext;
class QKeyEvent;
class QPoint;
class TrackListView;

// What the lists offer beside the menu bar: the right-click menu (also on the Menu key
// and Shift+F10, at the current row), Delete to move the selected files to the trash,
// and Enter and a double click to play the current file. Every entry runs the window's
// command of the same name.
class ListCommands : public QObject {
    Q_OBJECT
public:
    using CommandRunner = std::function<void(Command)>;

    ListCommands(ICommandContext& context, CommandRunner run, QObject* parent = nullptr);

    // The menu last shown, while it is open.
    QMenu* openMenu() const { return m_menu && m_menu->isVisible() ? m_menu.data() : nullptr; }

    // The entries in menu order, each with its command; a null text is a separator and
    // `submenu` names the entry's submenu.
    struct Entry {
        const char* text;
        Command command;
        const char* submenu = nullptr;
    };
    static const QList<Entry>& entries();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void install(TrackListView* list);
    // Shows the menu of a list at a point of its table's viewport.
    void showMenu(TrackListView* list, const QPoint& at);
    void showMenuAtCurrentRow(TrackListView* list);
    // Delete, Enter and Shift+F10 in a list; false for a key the list keeps.
    bool onKey(TrackListView* list, const QKeyEvent* key);
    // Whether an entry applies to the list as it is now.
    static bool applies(Command command, TrackListView* list);
    TrackListView* listOf(QObject* watched) const;

    ICommandContext& m_context;
    CommandRunner m_run;
    QPointer<QMenu> m_menu;
};
