// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/naming/Notifier.h"
#include "core/tags/TrackStore.h"

#include <QList>
#include <QString>

enum class ExportSaveResult {
    Written,
    NotTxt, // the chosen name does not end in ".txt": nothing is written, nothing shown
};

// Writes the export text to the chosen file in one step (writeFileAtomically), UTF-8
// without a byte-order mark, so a failure leaves any earlier file of that name as it was.
// Throws FileError when the file cannot be written whole and durable.
ExportSaveResult saveExportFile(const QString& path, const QString& text);

enum class ExportOutcome { Written, NothingSelected, NoColumns, NotTxt };

// The tab-delimited text of the given rows: the header line of the columns' titles, then
// one line per row in list order (ascending rows, whatever order they were chosen in).
QString buildExportText(const TrackStore& store, TrackList list, QList<qsizetype> rows,
                        const QList<int>& columns);

// Export Data after the file was chosen: "No items were selected!\n" without rows; no
// columns or a name not ending in ".txt" write nothing and say nothing. Throws
// FileError when the file cannot be written (an earlier file of that name stays).
ExportOutcome exportRows(const TrackStore& store, TrackList list, const QList<qsizetype>& rows,
                         const QList<int>& columns, const QString& path, INotifier* notifier);
