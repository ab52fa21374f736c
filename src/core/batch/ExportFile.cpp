#include "core/batch/ExportFile.h"

#include "core/batch/BatchFrame.h"
#include "core/batch/ExportText.h"
#include "core/io/FileException.h"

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

ExportSaveResult SaveExportFile(const QString& path, const QString& text) {
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return ExportSaveResult::NotTxt;
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const int err = errno;
        if (err != 0)
            throw CFileException::fromErrno(err, path);
        throw CFileException(causeOf(file.error()), -1, path);
    }
    return ExportSaveResult::Written;
}

QString BuildExportText(const TrackStore& store, TrackList list, QList<qsizetype> rows,
                        const QList<int>& columns) {
    std::sort(rows.begin(), rows.end());
    QString text = exportHeaderLine(list, columns);
    for (qsizetype row : rows)
        text += exportRowLine(store, list, row, columns);
    return text;
}

ExportOutcome ExportRows(const TrackStore& store, TrackList list, const QList<qsizetype>& rows,
                         const QList<int>& columns, const QString& path, INotifier* notifier) {
    if (rows.isEmpty()) {
        if (notifier)
            notifier->message(noItemsSelectedText());
        return ExportOutcome::NothingSelected;
    }
    if (columns.isEmpty())
        return ExportOutcome::NoColumns;
    if (SaveExportFile(path, BuildExportText(store, list, rows, columns)) ==
        ExportSaveResult::NotTxt)
        return ExportOutcome::NotTxt;
    return ExportOutcome::Written;
}
