#pragma once

#include "gui/commands/CommandFamily.h"

#include <memory>

class BackgroundRun;
class FolderCommands;
class ICommandContext;

// Edit > Undo: the newest batch of the undo journal is put back on the worker, the
// folder is read again so that the lists show the files as they are now, and a message
// tells what was undone and what was refused.
class UndoCommands : public CommandFamily {
    Q_OBJECT
public:
    UndoCommands(ICommandContext& context, BackgroundRun& run, FolderCommands& folders,
                 QObject* parent = nullptr);
    ~UndoCommands() override;

    QList<Command> commands() const override { return {Command::Undo}; }
    void run(Command command) override;

private:
    void onFinished();

    ICommandContext& m_context;
    BackgroundRun& m_run;
    FolderCommands& m_folders;
    struct Pending;
    std::shared_ptr<Pending> m_pending;
};
