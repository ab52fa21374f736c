#pragma once

#include "gui/commands/CommandFamily.h"

class BatchRunner;
class ICommandContext;

// Remove Tags, by the tab shown: the ID3v1.1 tag, everything in front of the audio (the
// ID3v2 tag), all lyrics or all pictures of the selected files, as a batch.
class RemoveTagsCommands : public CommandFamily {
    Q_OBJECT
public:
    RemoveTagsCommands(ICommandContext& context, BatchRunner& batches, QObject* parent = nullptr);

    QList<Command> commands() const override { return {Command::RemoveTags}; }
    void run(Command command) override;

private:
    ICommandContext& m_context;
    BatchRunner& m_batches;
};
