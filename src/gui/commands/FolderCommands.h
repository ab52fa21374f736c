#pragma once

#include "gui/commands/CommandFamily.h"

#include <memory>

class BackgroundRun;
class ICommandContext;
class QWidget;

// Directory and Refresh: a folder's files loaded into both lists on the worker, with the
// progress on the status line; Esc stops a load after its current file and the files
// read so far are listed.
class FolderCommands : public CommandFamily {
    Q_OBJECT
public:
    // `window` is the parent of the folder dialog.
    FolderCommands(ICommandContext& context, BackgroundRun& run, QWidget* window);
    ~FolderCommands() override;

    QList<Command> commands() const override;
    void run(Command command) override;

    // Loads the current folder again (Refresh List), or a given folder, which becomes the
    // current one. Nothing happens while work runs.
    void refreshList();
    void loadFolder(const QString& folder);
    bool isLoading() const { return m_loading; }

Q_SIGNALS:
    // A folder load has ended and its files are listed.
    void loadFinished();

private:
    void startLoad(const QString& folder);
    void onLoadFinished();

    ICommandContext& m_context;
    BackgroundRun& m_run;
    QWidget* m_window;
    bool m_loading = false;
    // What a running load produces; taken over when it ends.
    struct Pending;
    std::shared_ptr<Pending> m_pending;
};
