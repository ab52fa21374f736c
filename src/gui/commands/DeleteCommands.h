#pragma once

#include "gui/commands/CommandFamily.h"

#include <memory>

class BackgroundRun;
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
    DeleteCommands(ICommandContext& context, BackgroundRun& run, QWidget* window);
    ~DeleteCommands() override;

    QList<Command> commands() const override { return {Command::DeleteFile}; }
    void run(Command command) override;

Q_SIGNALS:
    // The files are in the trash and both lists show what is left.
    void finished();

private:
    void onFinished();

    ICommandContext& m_context;
    BackgroundRun& m_run;
    QWidget* m_window;
    struct Pending;
    std::shared_ptr<Pending> m_pending;
};
