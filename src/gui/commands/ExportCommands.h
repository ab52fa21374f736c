#pragma once

#include "gui/commands/CommandFamily.h"

#include <memory>

class BackgroundRun;
class ICommandContext;
class PreferencesCommands;
class QWidget;

// Export Data: the selected rows of the shown list, in the columns the settings choose for
// that list, written as tab-delimited text to a file the user picks (after the export
// options, when the settings ask for them). The text is built and saved on the worker,
// and the file appears whole or not at all.
class ExportCommands : public CommandFamily {
    Q_OBJECT
public:
    // `window` is the parent of the dialogs.
    ExportCommands(ICommandContext& context, BackgroundRun& run, PreferencesCommands& preferences,
                   QWidget* window);
    ~ExportCommands() override;

    QList<Command> commands() const override { return {Command::ExportData}; }
    void run(Command command) override;

Q_SIGNALS:
    // The export has ended (written or not).
    void finished();

private:
    // The file the user chose; empty when the dialog was cancelled.
    QString chooseFile(bool id3v1) const;
    void onFinished();

    ICommandContext& m_context;
    BackgroundRun& m_run;
    PreferencesCommands& m_preferences;
    QWidget* m_window;
    struct Pending;
    std::shared_ptr<Pending> m_pending;
};
