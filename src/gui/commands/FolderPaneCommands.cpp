// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/FolderPaneCommands.h"

#include "core/filter/FolderTree.h"
#include "core/settings/Settings.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/FilterCommands.h"
#include "gui/lists/FolderPane.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"

#include <QAction>

// Keeps the folder pane and the filter in step. While the pane is hidden, loads and batches only
// mark its tree as out of date, and showPane builds the tree when the pane is shown next. The
// scope reaches the filter through applyScope alone, which sends a vector of flags only when it
// differs from the last one sent. loadStarting has to run before a load and loadFinished after it,
// because the first empties both the tree and the remembered scope.
FolderPaneCommands::FolderPaneCommands(ICommandContext& context, FolderPane* pane,
                                       FilterCommands& filter, QObject* parent)
    : CommandFamily(parent), m_context(context), m_pane(pane), m_filter(filter) {
    m_pane->setVisible(false);
    connect(m_pane, &FolderPane::scopeChanged, this, &FolderPaneCommands::applyScope);
}

void FolderPaneCommands::run(Command command) {
    if (command == Command::ViewFolders)
        showPane(!m_shown);
}

void FolderPaneCommands::setAction(QAction* action) {
    m_action = action;
    m_action->setCheckable(true);
    m_action->setChecked(m_shown);
}

void FolderPaneCommands::showPane(bool shown) {
    m_shown = shown;
    // A new load replaces the tree, while a batch updates it, which is how the chosen folder can
    // stay chosen.
    if (shown && m_tree == TreeState::NewLoad)
        m_pane->setTree(currentTree());
    else if (shown && m_tree == TreeState::Changed)
        m_pane->updateTree(currentTree());
    if (shown)
        m_tree = TreeState::Current;
    m_pane->setVisible(shown);
    if (m_action)
        m_action->setChecked(shown);
    applyScope();
}

FolderTree FolderPaneCommands::currentTree() const {
    return FolderTree(m_context.store(), m_context.list(TrackList::Id3v1)->model()->allRows(),
                      m_context.settings().m_currentFolder);
}

void FolderPaneCommands::loadStarting() {
    m_pane->setTree(FolderTree());
    m_applied.clear(); // the filter forgets the folder with the load
}

void FolderPaneCommands::loadFinished() {
    if (m_shown)
        m_pane->setTree(currentTree());
    else
        m_tree = TreeState::NewLoad;
}

void FolderPaneCommands::storeHandedBack() {
    if (!m_shown) {
        // NewLoad stays as it is: loadStarting emptied the tree, so it still needs setTree and not
        // an update.
        if (m_tree == TreeState::Current)
            m_tree = TreeState::Changed;
        return;
    }
    m_pane->updateTree(currentTree());
    applyScope();
}

void FolderPaneCommands::applyScope() {
    // A hidden pane hides no file.
    std::vector<bool> scope = m_shown ? m_pane->shownElements() : std::vector<bool>();
    if (scope == m_applied)
        return;
    m_applied = scope;
    // The copy into m_applied comes first, since the move leaves `scope` without a known content.
    m_filter.setFolderScope(std::move(scope));
}
