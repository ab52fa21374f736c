// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/filter/FolderTree.h"
#include "gui/commands/CommandFamily.h"

#include <vector>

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
    // A hidden pane gets its folders when it is shown.
    void loadStarting();
    void loadFinished();
    // After a batch: files may have moved, so the counts are made again; the folder
    // chosen stays chosen while it is there.
    void storeHandedBack();

private:
    void applyScope();
    FolderTree currentTree() const;

    enum class TreeState { Current, NewLoad, Changed };

    ICommandContext& m_context;
    FolderPane* m_pane;
    FilterCommands& m_filter;
    QAction* m_action = nullptr;
    bool m_shown = false;
    TreeState m_tree = TreeState::Current; // what the pane's tree lacks
    std::vector<bool> m_applied;           // the scope the filter has
};
