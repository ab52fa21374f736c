// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/RemoveTagsCommands.h"

#include "core/batch/BatchCommands.h"
#include "core/settings/Settings.h"
#include "gui/commands/BatchRunner.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/RemovalQuestion.h"
#include "gui/lists/TrackListView.h"

#include <QWidget>

// Turns one command into one of four removal jobs, chosen by the shown tab, and starts it on the
// shown list's selection. The job and the wording of its question are picked together, so they
// must stay matched. The question comes before the start, and a refusal starts nothing.
RemoveTagsCommands::RemoveTagsCommands(ICommandContext& context, BatchRunner& batches,
                                       QWidget* window)
    : CommandFamily(window), m_context(context), m_batches(batches), m_window(window) {}

void RemoveTagsCommands::run(Command) {
    BatchJob job;
    QString what;
    switch (m_context.currentTab()) {
    case 0:
        job = removeTagsJob(TagSide::Id3v1);
        what = tr("Remove the ID3v1.1 tag from %1");
        break;
    case 1:
        job = removeTagsJob(TagSide::Id3v2);
        what = tr("Remove the ID3v2 tag (everything in front of the audio) from %1");
        break;
    case 2:
        job = removeLyricsJob();
        what = tr("Remove all lyrics from %1");
        break;
    // Any tab past the lyrics tab ends here and removes pictures.
    default:
        job = removePicturesJob();
        what = tr("Remove all pictures from %1");
        break;
    }
    TrackListView* list = m_context.shownList();
    const qsizetype selected = list->selectedRows().size();
    // With nothing selected no question is asked, and the batch runner still gets the call with
    // the empty selection.
    if (selected > 0 && !confirmRemoval(m_window, removalQuestion(what, selected))) {
        list->focusList();
        return;
    }
    // Set on the finished job, so it holds for all four kinds.
    job.preserveTimes = m_context.settings().m_preserveTime;
    m_batches.startOnSelection(list, job);
}
