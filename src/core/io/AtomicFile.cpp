// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/AtomicFile.h"

#include "core/base/FileError.h"
#include "core/io/FileWrite.h"
#include "core/io/FolderSync.h"
#include "core/io/IoFaults.h"
#include "core/io/PathCodec.h"
#include "core/io/SideFileName.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Both public functions go through writeWhole, which fills a temporary file in the target's own
// folder, syncs it, moves it to the final name and then syncs the folder. They differ in where the
// mode comes from and in whether a file already holding the name is replaced or makes the call
// fail. Errors travel as exceptions, and one thrown before the new name is taken removes the
// temporary file on its way out.
constexpr char kTempMark[] = ".quorvel-tmp-";

[[noreturn]] void fail(int err, const QString& path) {
    throw FileError::fromErrno(err, path);
}

// The process's umask, read without changing it (umask() would change it for every
// thread for a moment).
mode_t currentUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:"))
                return mode_t(std::strtoul(line.mid(6).trimmed().constData(), nullptr, 8));
        }
    }
    // Used when no Umask line can be read; a new file then gets 0666 & ~022 = 0644.
    return 022;
}

QString folderOfPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // "song" gives ".", "/song" gives "/" and "/a/song" gives "/a".
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// An atomic no-replace rename is missing on some network and FUSE file systems; a hard
// link claims the name as surely there.
int renameNoReplace(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // Only errors that can mean the flag is unsupported lead to the link; others, such as EEXIST
    // for a taken name, go straight back.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP)
        return errno;
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

void writeWhole(const QString& target, const QByteArray& bytes, mode_t mode, bool replace) {
    const QByteArray native = encodePath(target);
    const QString folder = folderOfPath(target);
    QByteArray tempName = sideFileTemplate(target, kTempMark);
    if (const int fault = ioFault(IoStep::Create))
        throw FileError::folderRefused(fault, folder);
    const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0)
        throw FileError::folderRefused(errno, folder);
    // Held until the rename, so that a load of the folder meanwhile leaves the file alone.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    OwnedFd file(fd);
    try {
        // mkostemp creates the file with mode 0600, and fchmod, unlike open, is not narrowed by
        // the umask, so the mode is set exactly.
        if (::fchmod(file.get(), mode) != 0)
            fail(errno, target);
        if (const int err = writeFully(file.get(), bytes.constData(), bytes.size()))
            fail(err, target);
        if (const int fault = ioFault(IoStep::Sync))
            fail(fault, target);
        if (::fsync(file.get()) != 0)
            fail(errno, target);
        // Closed before the rename, so that a write error reported only by close still leaves the
        // target untouched.
        if (const int err = file.close())
            fail(err, target);
        if (const int fault = ioFault(IoStep::Rename))
            fail(fault, target);
        if (replace) {
            if (::rename(tempName.constData(), native.constData()) != 0)
                fail(errno, target);
        } else if (const int err = renameNoReplace(tempName, native)) {
            fail(err, target);
        }
    } catch (...) {
        ::unlink(tempName.constData());
        throw;
    }
    // Outside the try block, since the temporary name no longer exists once the rename has
    // succeeded.
    if (const int err = syncFolder(folder))
        fail(err, folder);
}

} // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
    // rename() would replace a symbolic link itself, so the link is resolved first.
    QString target = followedLinkPath(path);
    if (target.isEmpty())
        target = path; // nothing there yet
    struct stat old {};
    const bool existed = ::stat(encodePath(target).constData(), &old) == 0;
    writeWhole(target, bytes, existed ? old.st_mode & 07777 : 0666 & ~currentUmask(), true);
}

void createFileAtomically(const QString& path, const QByteArray& bytes, mode_t mode) {
    writeWhole(path, bytes, mode, false);
}
