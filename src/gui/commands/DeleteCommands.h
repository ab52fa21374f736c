// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/commands/CommandFamily.h"

#include <memory>

class StoreJobRunner;
class TrackListView;
class TrackStore;
struct DeleteResult;
class ICommandContext;
class QWidget;

// Delete File (F9, Delete in a list): after the program's own question, the selected
// files of the shown list go to the desktop's trash on the worker, and their rows leave
// both lists. Cancel deletes nothing; a file the trash refused keeps its rows and shows
// why in its Status column.
class DeleteCommands : public CommandFamily {
    Q_OBJECT
public:
    // `window` is the parent of the question box.
    DeleteCommands(ICommandContext& context, StoreJobRunner& runner, QWidget* window);

    QList<Command> commands() const override { return {Command::DeleteFile}; }
    void run(Command command) override;

Q_SIGNALS:
    // The files are in the trash and both lists show what is left.
    void finished();

private:
    // The store without the deleted files replaces the shown one.
    void showRemaining(TrackStore& store, TrackListView* list, const DeleteResult& result);

    ICommandContext& m_context;
    StoreJobRunner& m_runner;
    QWidget* m_window;
};
