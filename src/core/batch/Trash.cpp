#include "core/batch/Trash.h"

#include "core/base/FileError.h"
#include "core/base/StatusText.h"
#include "core/io/RawFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>

// Only a regular file (or a link to one) with an MP3 name is ever handed to the trash:
// a folder named "x.mp3" would otherwise vanish with everything in it.
static void checkTrashable(const QString& path) {
    struct stat st {};
    if (!hasMp3Extension(path))
        throw FileError(kCauseBadPath, EINVAL, path);
    if (::stat(path.toUtf8().constData(), &st) != 0)
        throw FileError::fromErrno(errno, path);
    if (!S_ISREG(st.st_mode))
        throw FileError(kCauseAccessDenied, EISDIR, path);
}

// QFile::moveToTrash renames the file into "files/" of the working folder when it cannot
// set up the home trash, so the home trash is made ready before every call.
static void ensureHomeTrash() {
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/Trash");
    for (const char* sub : {"/files", "/info"}) {
        if (!QDir().mkpath(trash + QLatin1String(sub)))
            throw SystemError(errno ? errno : EACCES);
    }
    QFile::setPermissions(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void moveFileToTrash(const QString& path) {
    checkTrashable(path);
    ensureHomeTrash();
    errno = 0;
    QString inTrash;
    if (!QFile::moveToTrash(path, &inTrash)) {
        const int err = errno;
        throw SystemError(err ? err : EACCES);
    }
    if (QFileInfo(inTrash).isRelative()) {
        QFile::rename(inTrash, path);
        throw SystemError(EACCES);
    }
}

DeleteResult deleteFilesToTrash(TrackStore& store, TrackList list, QList<qsizetype> rows,
                                const BatchHooks& hooks) {
    QList<qsizetype> trashed;
    BatchHooks walkHooks = hooks;
    // Deleting has no operation name: the walk's counts go on, its status text does not.
    walkHooks.progress = [&hooks](const ProgressReport& report) {
        if (!hooks.progress)
            return;
        ProgressReport counts = report;
        counts.status.clear();
        hooks.progress(counts);
    };
    walkHooks.fileDone = [&](const BatchFileReport& report) {
        if (report.status.isOk())
            trashed.append(report.element);
        if (hooks.fileDone)
            hooks.fileDone(report);
    };
    const BatchJob job{QString(), [](BatchFile& file) { moveFileToTrash(file.path); },
                       BatchAfter::Nothing};

    DeleteResult result{runBatch(store, list, std::move(rows), job, walkHooks), 0, QString()};
    for (qsizetype element : trashed)
        store.removeFileRows(element);
    result.deleted = trashed.size();
    result.statusText = filesStatusText(store.rowCount(list));
    return result;
}
