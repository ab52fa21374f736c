// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/TagBatchCommands.h"

#include "core/batch/BatchCommands.h"
#include "core/settings/Settings.h"
#include "gui/commands/BatchRunner.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/PreferencesCommands.h"
#include "gui/commands/RemovalQuestion.h"
#include "gui/lists/TrackListView.h"
#include "gui/preview/PreviewRunner.h"

#include <QWidget>

// Builds batch jobs that rewrite tags and starts them on the selection of the shown list. Most
// commands go through start(), which asks the question if there is one, adds the time-preserving
// setting and hands the job to the batch runner. Copying may first open the preferences and stops
// if they are cancelled. Case correction goes to the preview runner instead, with a function that
// can build the job as a dry run or as a real one.
TagBatchCommands::TagBatchCommands(ICommandContext& context, BatchRunner& batches,
                                   PreviewRunner& preview, PreferencesCommands& preferences,
                                   QWidget* window)
    : CommandFamily(window), m_context(context), m_batches(batches), m_preview(preview),
      m_preferences(preferences), m_window(window) {}

QList<Command> TagBatchCommands::commands() const {
    return {Command::removeNonId3Tags, Command::CleanID3v1Tags,  Command::CopyV1ToV2,
            Command::CopyV2ToV1,       Command::SynchronizeTags, Command::CorrectCaseOfTags};
}

void TagBatchCommands::run(Command command) {
    switch (command) {
    case Command::removeNonId3Tags:
        start(removeNonId3TagsJob(),
              tr("Remove all non-ID3 tags (Lyrics3, APE and other tags behind the audio) from "
                 "%1"));
        return;
    case Command::CleanID3v1Tags:
        start(cleanId3v1TagsJob(),
              tr("Remove the padding spaces from the ID3v1.1 tag fields of %1"));
        return;
    case Command::CopyV1ToV2:
    case Command::CopyV2ToV1:
        copyTags(command);
        return;
    case Command::SynchronizeTags:
        // No question is passed, so the job starts without asking.
        start(syncTagsJob());
        return;
    case Command::CorrectCaseOfTags:
        correctCase();
        return;
    default:
        return;
    }
}

void TagBatchCommands::copyTags(Command command) {
    // The options come first, so the user can still choose the fields or cancel.
    if (m_context.settings().m_promptCopy &&
        !m_preferences.openPreferences(PreferencesPageId::CopyTags))
        return;
    // The target is the side written to: CopyV1ToV2 writes ID3v2.
    const TagSide target = command == Command::CopyV1ToV2 ? TagSide::Id3v2 : TagSide::Id3v1;
    // The fields are read after the dialog has closed, so a choice just accepted there already
    // counts.
    start(copyTagsJob(target, m_context.settings().m_copyFields));
}

void TagBatchCommands::correctCase() {
    const TagSide side = m_context.currentTab() == 0 ? TagSide::Id3v1 : TagSide::Id3v2;
    // Lists and time setting are copied into the lambda, so a dry run and a real run built from it
    // use the same values even if the settings change in between.
    const CaseWordLists lists = m_context.settings().m_caseWords;
    const bool preserve = m_context.settings().m_preserveTime;
    auto job = [side, lists, preserve](bool dryRun) {
        BatchJob j = correctCaseJob(side, lists, dryRun);
        // Set here because this path does not pass through start(), which sets it for the other
        // jobs.
        j.preserveTimes = preserve;
        return j;
    };
    m_preview.startOnSelection({tr("Correct Case of Tags"), false, job, {}});
}

void TagBatchCommands::start(BatchJob job, const QString& question) {
    TrackListView* list = m_context.shownList();
    const qsizetype selected = list->selectedRows().size();
    // Three conditions lead to the box: a question, at least one selected file, and then the
    // user's answer. An empty selection goes on to the batch runner unasked.
    if (!question.isEmpty() && selected > 0 &&
        !confirmRemoval(m_window, removalQuestion(question, selected))) {
        // Gives the keyboard back to the list after a refusal.
        list->focusList();
        return;
    }
    job.preserveTimes = m_context.settings().m_preserveTime;
    m_batches.startOnSelection(list, job);
}
