#include "gui/commands/RemoveTagsCommands.h"

#include "core/batch/BatchCommands.h"
#include "core/settings/Settings.h"
#include "gui/commands/BatchRunner.h"
#include "gui/commands/CommandContext.h"

RemoveTagsCommands::RemoveTagsCommands(ICommandContext& context, BatchRunner& batches,
                                       QObject* parent)
    : CommandFamily(parent), m_context(context), m_batches(batches) {}

void RemoveTagsCommands::run(Command) {
    if (!m_context.isIdle())
        return;
    BatchJob job;
    switch (m_context.currentTab()) {
    case 0:
        job = removeTagsJob(TagSide::Id3v1);
        break;
    case 1:
        job = removeTagsJob(TagSide::Id3v2);
        break;
    case 2:
        job = removeLyricsJob();
        break;
    default:
        job = removePicturesJob();
        break;
    }
    job.preserveTimes = m_context.settings().m_preserveTime;
    m_batches.startOnSelection(m_context.shownList(), job);
}
