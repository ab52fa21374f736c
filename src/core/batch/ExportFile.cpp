/*
 * Builds the text of the chosen rows and saves it in one step. exportRows turns away empty
 * selections first, then passes the built text to saveExportFile, which alone touches the disk.
 */
#include "core/batch/ExportFile.h"

#include "core/base/FileError.h"
#include "core/batch/BatchFrame.h"
#include "core/batch/ExportText.h"

#include <QSaveFile>
#include <algorithm>
#include <cerrno>

static int causeOf(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::PermissionsError:
        return kCauseAccessDenied;
    case QFileDevice::ResourceError:
        return kCauseDiskFull;
    case QFileDevice::OpenError:
        return kCauseBadPath;
    default:
        return kCauseGeneric;
    }
}

ExportSaveResult saveExportFile(const QString& path, const QString& text) {
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return ExportSaveResult::NotTxt;
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    // Cleared so that a value left by an earlier call is not taken for this save's failure.
    errno = 0;
    // The chain stops at the first failure, so a short write never reaches commit, the call that
    // replaces the target.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const int err = errno;
        // The system's number is more exact than Qt's error class, which serves only when errno
        // stayed 0.
        if (err != 0)
            throw FileError::fromErrno(err, path);
        throw FileError(causeOf(file.error()), -1, path);
    }
    return ExportSaveResult::Written;
}

QString buildExportText(const TrackStore& store, TrackList list, QList<qsizetype> rows,
                        const QList<int>& columns) {
    // The list was passed by value, so sorting leaves the caller's order alone.
    std::sort(rows.begin(), rows.end());
    QString text = exportHeaderLine(list, columns);
    for (qsizetype row : rows)
        text += exportRowLine(store, list, row, columns);
    return text;
}

ExportOutcome exportRows(const TrackStore& store, TrackList list, const QList<qsizetype>& rows,
                         const QList<int>& columns, const QString& path, INotifier* notifier) {
    // Tested before the columns: with neither rows nor columns the user still gets the message.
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
