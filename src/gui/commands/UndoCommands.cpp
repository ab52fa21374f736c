// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/UndoCommands.h"

#include "core/batch/UndoBatch.h"
#include "core/naming/Notifier.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/FolderCommands.h"
#include "gui/commands/StoreJobRunner.h"

UndoCommands::UndoCommands(ICommandContext& context, StoreJobRunner& runner,
                           FolderCommands& folders, QObject* parent)
    : CommandFamily(parent), m_context(context), m_runner(runner), m_folders(folders) {}

void UndoCommands::run(Command) {
    const QString folder = undoJournalFolder();
    if (folder.isEmpty()) {
        m_context.notifier().message(undoReportText(UndoReport()));
        return;
    }
    auto report = std::make_shared<UndoReport>();
    m_runner.start(
        StoreJobRunner::StoreCopy::Empty,
        [report, folder](TrackStore&, const ProgressCallback&, const CancelFlag& cancel) {
            UndoJournal journal(folder);
            *report = undoLastBatch(journal, &cancel);
        },
        [this, report](TrackStore&) {
            m_context.notifier().message(undoReportText(*report));
            // The undone files may have other names, folders and tags: the lists read them
            // anew.
            if (!report->undone.isEmpty())
                m_folders.refreshList();
        });
}
