// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/commands/CommandFamily.h"

#include <memory>

class StoreJobRunner;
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
    ExportCommands(ICommandContext& context, StoreJobRunner& runner,
                   PreferencesCommands& preferences, QWidget* window);

    QList<Command> commands() const override { return {Command::ExportData}; }
    void run(Command command) override;

private:
    // The file the user chose; empty when the dialog was cancelled.
    QString chooseFile(bool id3v1) const;
    struct ExportResult;
    // Says how the export ended.
    void report(const ExportResult& result);

    ICommandContext& m_context;
    StoreJobRunner& m_runner;
    PreferencesCommands& m_preferences;
    QWidget* m_window;
};
