// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/FileMove.h"

#include "core/base/ErrorStatus.h"
#include "core/base/FileError.h"
#include "core/io/AtomicFile.h"
#include "core/io/FileWrite.h"
#include "core/io/FolderSync.h"
#include "core/io/IoFaults.h"
#include "core/io/PathCodec.h"
#include "core/naming/MoveObserver.h"

#include <QByteArray>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Moves a file to a free name, or creates one there, and reports errors as exceptions.
// moveFileNoReplace() tells the observer, tries one atomic rename and picks a fallback by errno:
// moveByCopy() across file systems, moveByLink() where that rename is missing, and from there
// moveByCopy() again where links fail too. The move functions throw through failWith(), which
// takes the errno by value, so the closing of files while the exception travels cannot change it.
[[noreturn]] void failWith(int err) {
    throw SystemError(err);
}

QString folderOfPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // "a.mp3" gives ".", "/a.mp3" gives "/" and "/m/a.mp3" gives "/m", so the result can always be
    // opened as a folder path.
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Hard links are missing on FAT-like and some network or FUSE file systems.
bool linksUnsupported(int err) {
    // EMLINK is about the file, not the file system: it has as many links as it may have, and a
    // copy still works.
    return err == EPERM || err == EOPNOTSUPP || err == ENOTSUP || err == ENOSYS || err == EMLINK;
}

// An atomic no-replace rename is missing on some network and FUSE file systems.
bool noReplaceUnsupported(int err) {
    // EINVAL is how renameat2 answers when the file system does not know the flag.
    return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP || err == ENOTSUP;
}

void copyContents(int in, int out) {
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), size_t(buffer.size()));
        if (got == 0)
            return;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failWith(errno);
        }
        // Only the bytes just read are written; the rest of the buffer is uninitialized or left
        // from an earlier round.
        if (const int err = writeFully(out, buffer.constData(), got))
            failWith(err);
    }
}

// Writes the whole copy of `in` into the new file `out` and makes it durable.
void fillCopy(int in, const struct stat& st, OwnedFd& out) {
    copyContents(in, out.get());
    // The mode given to open() was narrowed by the umask and left out the set-id and sticky bits,
    // so the full mode is set here.
    if (::fchmod(out.get(), st.st_mode & 07777) != 0)
        failWith(errno);
    // Access time first, then modification time, as futimens expects. They are set after the
    // contents, because writing would change the modification time again.
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::futimens(out.get(), times) != 0)
        failWith(errno);
    if (const int fault = ioFault(IoStep::Sync))
        failWith(fault);
    if (::fsync(out.get()) != 0)
        failWith(errno);
    // Closed by hand rather than by the destructor, so that a late write error still counts while
    // the source exists.
    if (const int err = out.close())
        failWith(err);
}

} // namespace

namespace fileMoveDetail {

void moveByCopy(const QString& source, const QString& target) {
    const QByteArray from = encodePath(source);
    const QByteArray to = encodePath(target);
    // O_NOFOLLOW refuses a symbolic link instead of copying what it points to, and O_NONBLOCK
    // keeps the open from hanging on a FIFO before the file type is checked below.
    const OwnedFd in(
        openRetrying(from.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0)
        failWith(errno);
    struct stat st {};
    if (::fstat(in.get(), &st) != 0)
        failWith(errno);
    if (!S_ISREG(st.st_mode))
        failWith(EINVAL);

    // Opened outside the try block: when O_EXCL fails because the name is taken, the cleanup below
    // must not run, or it would delete another's file.
    OwnedFd out(
        openRetrying(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777));
    if (out.get() < 0)
        failWith(errno);
    try {
        fillCopy(in.get(), st, out);
        // The copy's name is durable before the source's goes.
        if (const int err = syncFolder(folderOfPath(target)))
            failWith(err);
        if (::unlink(from.constData()) != 0)
            failWith(errno);
    } catch (...) {
        // The copy was created by us alone (O_EXCL); removing it restores the old state.
        ::unlink(to.constData());
        throw;
    }
}

void moveByLink(const QString& source, const QString& target) {
    const QByteArray from = encodePath(source);
    const QByteArray to = encodePath(target);
    if (::link(from.constData(), to.constData()) != 0) {
        const int err = errno;
        if (err == EXDEV || linksUnsupported(err))
            return moveByCopy(source, target);
        failWith(err);
    }
    // Until this succeeds the file has both names; on failure the new one is taken away again, and
    // errno is saved first because that unlink may overwrite it.
    if (::unlink(from.constData()) != 0) {
        const int err = errno;
        ::unlink(to.constData());
        failWith(err);
    }
}

} // namespace fileMoveDetail

void moveFileNoReplace(const QString& source, const QString& target) {
    if (MoveObserver* observer = MoveObserver::current())
        observer->aboutToMove(source, target);
    const QByteArray from = encodePath(source);
    const QByteArray to = encodePath(target);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return;
    const int err = errno;
    // A hard link cannot cross file systems either, so this case goes straight to the copy.
    if (err == EXDEV)
        return fileMoveDetail::moveByCopy(source, target);
    if (noReplaceUnsupported(err))
        return fileMoveDetail::moveByLink(source, target);
    failWith(err);
}

void createFileNoReplace(const QString& path, const QByteArray& bytes, mode_t mode) {
    // A name taken already is refused before the observer hears of it; one taken in the
    // moment between is told as not created.
    struct stat st {};
    // lstat does not follow links, so a symbolic link whose target is gone also counts as a taken
    // name.
    if (::lstat(encodePath(path).constData(), &st) == 0)
        throw FileError::fromErrno(EEXIST, path);
    MoveObserver* observer = MoveObserver::current();
    if (observer)
        observer->aboutToCreateFile(path, bytes);
    try {
        createFileAtomically(path, bytes, mode);
    } catch (const FileError& e) {
        // Only EEXIST takes back the announcement; other errors are passed on without a word to
        // the observer.
        if (observer && e.m_osError == EEXIST)
            observer->fileNotCreated(path);
        throw;
    }
}
