// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/JournalSummaryCache.h"
#include "gui/commands/CommandFamily.h"

#include <optional>

class StoreJobRunner;
class FolderCommands;
class ICommandContext;
class QWidget;
struct UndoReport;

// Edit > Undo: puts back the newest batch of the undo journal that changed files in or
// under the folder the window lists (before any folder is listed, the newest of all). Its
// menu entry names that batch and is greyed when there is none; it is brought up to date
// after each piece of work (a batch, an undo, a load), from what changed in the journal.
// A batch that later batches changed the files of is refused, naming them. Otherwise the
// user is asked first, the batch is put back on the worker, the folder is read again and
// a dialog lists what was put back and what was refused.
class UndoCommands : public CommandFamily {
    Q_OBJECT
public:
    // `window` parents the question and the result.
    UndoCommands(ICommandContext& context, StoreJobRunner& runner, FolderCommands& folders,
                 QWidget* window);

    QList<Command> commands() const override { return {Command::Undo}; }
    void run(Command command) override;
    QString entryText(Command command) const override;
    bool hasWork(Command command) const override;

    // The batch Undo would put back now.
    const std::optional<JournalBatchSummary>& target() const { return m_target; }
    // Reads what changed in the journal and chooses the batch again.
    void updateTarget();

private:
    bool confirm(const JournalBatchSummary& batch);
    // "batch 7, "Mass Tagged" of 02/01/2027 10:15, 12 files".
    QString describedBatch(qint64 number, const QString& operation) const;
    QString refusalText(qint64 number, const QString& operation, const QList<qint64>& later) const;
    void showResult(const UndoReport& report);

    ICommandContext& m_context;
    StoreJobRunner& m_runner;
    FolderCommands& m_folders;
    QWidget* m_window;
    QString m_shownFolder; // the folder the lists show; empty before the first load
    JournalSummaryCache m_journal;
    std::optional<JournalBatchSummary> m_target;
};
