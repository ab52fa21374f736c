// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/commands/CommandFamily.h"

class BatchRunner;
class ICommandContext;
class PreferencesCommands;
class PreviewRunner;
class QWidget;
struct BatchJob;

// The Tools commands that rewrite the tags of the selected files as a batch: Remove All
// Non-ID3 Tags and Clean ID3v1.1 Tags (each asks first), the two copies between the tags
// (with the Copy Tags options first when the settings ask for them), Synchronize Tags and
// Correct Case of Tags (previewed, old and new text of each field, unless the preview is
// turned off).
class TagBatchCommands : public CommandFamily {
    Q_OBJECT
public:
    // `window` is the parent of the question boxes.
    TagBatchCommands(ICommandContext& context, BatchRunner& batches, PreviewRunner& preview,
                     PreferencesCommands& preferences, QWidget* window);

    QList<Command> commands() const override;
    void run(Command command) override;

private:
    // Runs the job over the shown list's selection; with a question, only after the user
    // agreed to it (nothing is asked when no file is selected).
    void start(BatchJob job, const QString& question = {});
    void copyTags(Command command);
    void correctCase();

    ICommandContext& m_context;
    BatchRunner& m_batches;
    PreviewRunner& m_preview;
    PreferencesCommands& m_preferences;
    QWidget* m_window;
};
