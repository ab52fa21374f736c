// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/commands/CommandFamily.h"

#include <memory>

class BatchRunner;
class EncodingRepairDialog;
class ICommandContext;
class StoreJobRunner;
class QWidget;

// Tools > Repair Text Encodings...: the selected files' mis-encoded fields are found on
// the worker and shown in an EncodingRepairDialog; Repair writes the ticked ones, in the
// code pages chosen, as one batch (undone by Edit > Undo like any other).
class EncodingRepairCommands : public CommandFamily {
    Q_OBJECT
public:
    // `window` is the parent of the dialog.
    EncodingRepairCommands(ICommandContext& context, StoreJobRunner& runner, BatchRunner& batches,
                           QWidget* window);

    QList<Command> commands() const override;
    void run(Command command) override;

Q_SIGNALS:
    // The preview is open.
    void shown(EncodingRepairDialog* dialog);

private:
    struct Found;
    void showFound(const std::shared_ptr<Found>& found);

    ICommandContext& m_context;
    StoreJobRunner& m_runner;
    BatchRunner& m_batches;
    QWidget* m_window;
};
