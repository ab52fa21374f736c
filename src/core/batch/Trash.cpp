// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/Trash.h"

#include "core/base/FileError.h"
#include "core/base/StatusText.h"
#include "core/io/AtomicFile.h"
#include "core/io/FolderSync.h"
#include "core/io/PathCodec.h"
#include "core/io/RawFile.h"
#include "core/naming/FileMove.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Only a regular file (or a link to one) with an MP3 name is ever handed to the trash:
// a folder named "x.mp3" would otherwise vanish with everything in it.
static void checkTrashable(const QString& path) {
    struct stat st {};
    if (!hasMp3Extension(path))
        throw FileError(kCauseBadPath, EINVAL, path);
    if (::stat(encodePath(path).constData(), &st) != 0)
        throw FileError::fromErrno(errno, path);
    if (!S_ISREG(st.st_mode))
        throw FileError(kCauseAccessDenied, EISDIR, path);
}

// QFile::moveToTrash renames the file into "files/" of the working folder when it cannot
// set up the home trash, so the home trash is made ready before every call.
static QString homeTrash() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Trash");
}

static void ensureHomeTrash() {
    const QString trash = homeTrash();
    for (const char* sub : {"/files", "/info"}) {
        if (!QDir().mkpath(trash + QLatin1String(sub)))
            throw SystemError(errno ? errno : EACCES);
    }
    QFile::setPermissions(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Qt's trash encodes a name that is not UTF-8 lossily and would miss the file, so such a
// name goes to the home trash here: an info file made exclusively under a free name, then
// the file moved beside it without replacing anything. Its Path is percent-encoded bytes,
// as the trash's readers expect.
static void moveRawNameToTrash(const QString& path, const QString& trash) {
    const QByteArray native = encodePath(path);
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const QByteArray info =
        "[Trash Info]\nPath=" + native.toPercentEncoding("/") +
        "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1() + "\n";
    for (int n = 1; n < 1000; ++n) {
        const QString entry = n == 1 ? name : name + QStringLiteral(".%1").arg(n);
        const QString infoPath =
            trash + QStringLiteral("/info/") + entry + QStringLiteral(".trashinfo");
        try {
            createFileAtomically(infoPath, info, 0600);
        } catch (const FileError& e) {
            if (e.m_osError == EEXIST)
                continue;
            throw SystemError(e.m_osError > 0 ? e.m_osError : EIO);
        }
        try {
            moveFileNoReplace(path, trash + QStringLiteral("/files/") + entry);
            return;
        } catch (const SystemError& e) {
            ::unlink(encodePath(infoPath).constData());
            syncFolder(trash + QStringLiteral("/info"));
            if (e.m_error != EEXIST)
                throw;
        }
    }
    throw SystemError(EEXIST);
}

void moveFileToTrash(const QString& path) {
    checkTrashable(path);
    ensureHomeTrash();
    if (hasEscapedBytes(path))
        return moveRawNameToTrash(path, homeTrash());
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
