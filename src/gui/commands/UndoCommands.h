// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/commands/CommandFamily.h"

#include <memory>

class StoreJobRunner;
class FolderCommands;
class ICommandContext;

// Edit > Undo: the newest batch of the undo journal is put back on the worker, the
// folder is read again so that the lists show the files as they are now, and a message
// tells what was undone and what was refused.
class UndoCommands : public CommandFamily {
    Q_OBJECT
public:
    UndoCommands(ICommandContext& context, StoreJobRunner& runner, FolderCommands& folders,
                 QObject* parent = nullptr);

    QList<Command> commands() const override { return {Command::Undo}; }
    void run(Command command) override;

private:
    ICommandContext& m_context;
    StoreJobRunner& m_runner;
    FolderCommands& m_folders;
};
