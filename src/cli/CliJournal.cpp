// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliJournal.h"

#include "core/batch/InterruptedBatches.h"
#include "core/batch/UndoJournal.h"
#include "core/io/PathInfo.h"

// Chooses the undo journal folder and settles the batches left interrupted in it; when the first
// function finds no folder, its empty result makes the second do nothing.
QString cliJournalFolder(const CliOptions& options) {
    const QString option = QStringLiteral("journal");
    // An empty value, as from "--journal=", falls through to the process's folder.
    if (options.isDeclared(option) && options.isSet(option) && !options.value(option).isEmpty())
        return absolutePathOf(options.value(option));
    return undoJournalFolder();
}

void settleCliJournal(const QString& folder, FILE* err) {
    if (folder.isEmpty())
        return;
    const QString settled = settleReportText(settleInterruptedBatches(UndoJournal(folder)));
    if (!settled.isEmpty())
        std::fprintf(err, "quorvel-cli: %s\n", qPrintable(settled));
}
