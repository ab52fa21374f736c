// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/OpenRegularFile.h"

#include "core/base/FileError.h"
#include "core/io/FileWrite.h"
#include "core/io/PendingWrites.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int openRegularFile(const QByteArray& native, const QString& path, int flags, struct stat& status) {
    for (;;) {
        // Declared inside the loop, so that each round closes its descriptor before the path is
        // opened again.
        OwnedFd fd;
        do {
            fd.reset(::open(native.constData(), flags));
        } while (!fd.isOpen() && errno == EINTR);
        if (!fd.isOpen())
            throw FileError::fromErrno(errno, path);
        if (::fstat(fd.get(), &status) != 0)
            throw FileError::fromErrno(errno, path);
        if (!S_ISREG(status.st_mode))
            throw FileError(kCauseAccessDenied, S_ISDIR(status.st_mode) ? EISDIR : ENODEV, path);
        // Settling can put a new file under the path, which leaves this descriptor on the old one.
        // The loop ends when nothing was pending for the inode just opened.
        if (!settlePendingWrite(status.st_dev, status.st_ino))
            return fd.release();
    }
}
