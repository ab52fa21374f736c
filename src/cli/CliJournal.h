// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOptions.h"

#include <QString>
#include <cstdio>

// The undo journal a command records into or undoes from: the folder of --journal when
// the command declares it and it is given, else the process's (setUndoJournalFolder: the
// user's data folder). Empty when there is none.
QString cliJournalFolder(const CliOptions& options);

// Settles what the batches of the journal in `folder` that a crash or a kill cut short
// left behind (nothing when `folder` is empty), and says so on `err`. Every command does
// this before it reads a file.
void settleCliJournal(const QString& folder, FILE* err);
