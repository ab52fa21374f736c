// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/commands/CommandFamily.h"

class FilterCommands;
class FolderPane;
class ICommandContext;
class QAction;

// View > Folders: shows or hides the folder pane (the choice is kept in the settings),
// gives it each load's folders, and hands the folder chosen in it to the filter, which
// shows the files both show. Hiding the pane shows every folder's files again.
class FolderPaneCommands : public CommandFamily {
    Q_OBJECT
public:
    FolderPaneCommands(ICommandContext& context, FolderPane* pane, FilterCommands& filter,
                       QObject* parent = nullptr);

    QList<Command> commands() const override { return {Command::ViewFolders}; }
    void run(Command command) override;

    // The menu item, made checkable; its mark follows the pane.
    void setAction(QAction* action);
    // Shows or hides the pane (at start, from the settings).
    void showPane(bool shown);
    bool isPaneShown() const { return m_shown; }

    // Before a load: the pane empties. After it: the load's folders, the top chosen.
    void loadStarting();
    void loadFinished();
    // After a batch: files may have moved, so the counts are made again; the folder
    // chosen stays chosen while it is there.
    void storeHandedBack();

private:
    void applyScope();

    ICommandContext& m_context;
    FolderPane* m_pane;
    FilterCommands& m_filter;
    QAction* m_action = nullptr;
    bool m_shown = false;
    std::vector<bool> m_applied; // the scope the filter has
};
