// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/commands/CommandFamily.h"

class BatchRunner;
class ICommandContext;
class QWidget;

// Remove Tags, by the tab shown: the ID3v1.1 tag, everything in front of the audio (the
// ID3v2 tag), all lyrics or all pictures of the selected files, as a batch, after asking
// once.
class RemoveTagsCommands : public CommandFamily {
    Q_OBJECT
public:
    // `window` is the parent of the question box.
    RemoveTagsCommands(ICommandContext& context, BatchRunner& batches, QWidget* window);

    QList<Command> commands() const override { return {Command::RemoveTags}; }
    void run(Command command) override;

private:
    ICommandContext& m_context;
    BatchRunner& m_batches;
    QWidget* m_window;
};
