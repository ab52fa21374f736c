#include "core/io/OpenRegularFile.h"

#include "core/base/FileError.h"
#include "core/io/PendingWrites.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int openRegularFile(const QByteArray& native, const QString& path, int flags, struct stat& status) {
    for (;;) {
        int fd;
        do {
            fd = ::open(native.constData(), flags);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0)
            throw FileError::fromErrno(errno, path);
        if (::fstat(fd, &status) != 0) {
            const int err = errno;
            ::close(fd);
            throw FileError::fromErrno(err, path);
        }
        if (!S_ISREG(status.st_mode)) {
            ::close(fd);
            throw FileError(kCauseAccessDenied, S_ISDIR(status.st_mode) ? EISDIR : ENODEV, path);
        }
        if (!settlePendingWrite(status.st_dev, status.st_ino))
            return fd;
        ::close(fd);
    }
}
