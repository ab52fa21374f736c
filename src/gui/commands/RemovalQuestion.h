// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// "Remove the ID3v1.1 tags from 3 files?": `what` says what a command takes out of the
// files, with %1 where the number of files goes.
QString removalQuestion(const QString& what, qsizetype files);

// Asks once before a command that removes data from files starts; Cancel is the default,
// so a stray Enter removes nothing. True when the user chose to go on.
bool confirmRemoval(QWidget* parent, const QString& question);
