// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/commands/CommandFamily.h"

#include <memory>

class StoreJobRunner;
class TrackStore;
class ICommandContext;
class QWidget;

// Directory and Refresh: a folder's files loaded into both lists on the worker, with the
// progress on the status line; Esc stops a load after its current file and the files
// read so far are listed.
class FolderCommands : public CommandFamily {
    Q_OBJECT
public:
    // `window` is the parent of the folder dialog.
    FolderCommands(ICommandContext& context, StoreJobRunner& runner, QWidget* window);

    QList<Command> commands() const override;
    void run(Command command) override;

    // Loads the current folder again (Refresh List), or a given folder, which becomes the
    // current one. Nothing happens while work runs.
    void refreshList();
    void loadFolder(const QString& folder);

Q_SIGNALS:
    // A folder load is about to empty the lists.
    void loadStarting();
    // A folder load has ended and its files are listed.
    void loadFinished();

private:
    struct LoadResult;
    void startLoad(const QString& folder);
    // The loaded files replace the listed ones.
    void showLoaded(TrackStore& store, const LoadResult& result);

    ICommandContext& m_context;
    StoreJobRunner& m_runner;
    QWidget* m_window;
};
