// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/ExportFile.h"

#include "core/base/FileError.h"
#include "core/batch/BatchFrame.h"
#include "core/batch/ExportText.h"
#include "core/io/AtomicFile.h"

#include <algorithm>

// Builds tab-delimited text from chosen list rows and saves it as a UTF-8 file. exportRows drives
// the work: it rules out empty rows, then empty columns, and passes the text from buildExportText
// to saveExportFile. The name is checked last, so for a wrong ending the text is built and then
// dropped.
ExportSaveResult saveExportFile(const QString& path, const QString& text) {
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return ExportSaveResult::NotTxt;
    writeFileAtomically(path, text.toUtf8());
    return ExportSaveResult::Written;
}

QString buildExportText(const TrackStore& store, TrackList list, QList<qsizetype> rows,
                        const QList<int>& columns) {
    // rows is a copy, so sorting leaves the caller's order alone. A row given twice is written
    // twice.
    std::sort(rows.begin(), rows.end());
    QString text = exportHeaderLine(list, columns);
    for (qsizetype row : rows)
        text += exportRowLine(store, list, row, columns);
    return text;
}

ExportOutcome exportRows(const TrackStore& store, TrackList list, const QList<qsizetype>& rows,
                         const QList<int>& columns, const QString& path, INotifier* notifier) {
    if (rows.isEmpty()) {
        if (notifier)
            notifier->message(noItemsSelectedText());
        return ExportOutcome::NothingSelected;
    }
    if (columns.isEmpty())
        return ExportOutcome::NoColumns;
    if (saveExportFile(path, buildExportText(store, list, rows, columns)) ==
        ExportSaveResult::NotTxt)
        return ExportOutcome::NotTxt;
    return ExportOutcome::Written;
}
