#include "core/io/FileAttributes.h"

#include "core/base/FileError.h"
#include "core/io/PathCodec.h"

#include <cerrno>
#include <sys/stat.h>

void clearAttributes(const QString& path) {
    const QByteArray native = encodePath(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        throw FileError::fromErrno(errno, path);
    // A folder (or FIFO, device) that carries an MP3 name is refused before anything
    // about it changes, as opening it would be.
    if (!S_ISREG(st.st_mode))
        throw FileError(kCauseAccessDenied, S_ISDIR(st.st_mode) ? EISDIR : ENODEV, path);
    if (st.st_mode & S_IWUSR)
        return;
    if (::chmod(native.constData(), (st.st_mode & 07777) | S_IWUSR) != 0)
        throw FileError::fromErrno(errno, path);
}
