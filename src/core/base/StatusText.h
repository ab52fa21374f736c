// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/Progress.h"

#include <QString>

// The status line and percentage shared by the folder load and the batch commands.

// "Status:", shown when a run starts.
QString beginStatusText();
// "Status: Reading 3 of 10 Files" for the operation "Reading".
QString stepStatusText(const QString& operation, qsizetype done, qsizetype total);
// "Status: Copied Tags 0 of 3 Files - none succeeded", the end of a batch in which every
// file failed or was left alone.
QString noneDoneStatusText(const QString& operation, qsizetype total);
// "Status: 10 Files", shown after a load.
QString filesStatusText(qsizetype files);
// An operation's name as shown: the names are kept in English (the undo journal records
// them so) and translated when a status line shows them; one no catalogue knows stays.
QString operationText(const QString& operation);
// done * 100 / total rounded down, kept within 0..100 (files added while a load runs can
// make done exceed total); 0 while total is 0.
int percentDone(qsizetype done, qsizetype total);
