// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/FolderSync.h"

#include "core/io/FileWrite.h"
#include "core/io/IoFaults.h"
#include "core/io/PathCodec.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool syncUnsupported(int err) {
    return err == EINVAL || err == ENOTSUP || err == EOPNOTSUPP || err == EROFS;
}

int syncPath(const QString& path, int flags) {
    if (const int fault = ioFault(IoStep::FolderSync))
        return fault;
    OwnedFd fd;
    do {
        fd.reset(::open(encodePath(path).constData(), flags | O_RDONLY | O_CLOEXEC));
    } while (!fd.isOpen() && errno == EINTR);
    if (!fd.isOpen())
        return errno;
    return ::fsync(fd.get()) == 0 || syncUnsupported(errno) ? 0 : errno;
}

} // namespace

int syncFolder(const QString& folder) {
    // An empty name means the current directory here, since open refuses an empty path with
    // ENOENT. O_DIRECTORY makes a path that is not a folder fail with ENOTDIR.
    return syncPath(folder.isEmpty() ? QStringLiteral(".") : folder, O_DIRECTORY);
}

int syncFile(const QString& path) {
    // O_NOFOLLOW makes a symbolic link in the last place fail with ELOOP instead of syncing its
    // target, and O_NONBLOCK keeps the open from waiting on a FIFO.
    return syncPath(path, O_NOFOLLOW | O_NONBLOCK);
}

int syncFileSystemOf(const QString& path) {
    if (const int fault = ioFault(IoStep::FolderSync))
        return fault;
    const OwnedFd fd(::open(encodePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.isOpen())
        return errno;
    return ::syncfs(fd.get()) == 0 ? 0 : errno;
}
