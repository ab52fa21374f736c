#include "core/batch/ExportFile.h"

#include "core/io/FileException.h"

#include <QSaveFile>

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
