// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/FileAttributes.h"

#include "core/base/FileError.h"
#include "core/io/PathCodec.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

// Whether the owner lacks write permission; a folder (or FIFO, device) that carries an MP3
// name is refused before anything about it changes, as opening it would be.
bool lacksOwnerWrite(const struct stat& st, const QString& path) {
    if (!S_ISREG(st.st_mode))
        throw FileError(kCauseAccessDenied, S_ISDIR(st.st_mode) ? EISDIR : ENODEV, path);
    return !(st.st_mode & S_IWUSR);
}

} // namespace

void clearAttributes(const QString& path) {
    const QByteArray native = encodePath(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        throw FileError::fromErrno(errno, path);
    if (lacksOwnerWrite(st, path) &&
        ::chmod(native.constData(), (st.st_mode & 07777) | S_IWUSR) != 0)
        throw FileError::fromErrno(errno, path);
}

void clearAttributes(int fd, const struct stat& status, const QString& path) {
    if (lacksOwnerWrite(status, path) && ::fchmod(fd, (status.st_mode & 07777) | S_IWUSR) != 0)
        throw FileError::fromErrno(errno, path);
}

void requireRegularFile(const QString& path) {
    struct stat st {};
    if (::stat(encodePath(path).constData(), &st) != 0)
        throw FileError::fromErrno(errno, path);
    (void)lacksOwnerWrite(st, path);
}

OwnerWriteGrant::OwnerWriteGrant(int fd, const struct stat& status, const QString& path)
    : m_fd(fd), m_mode(status.st_mode & 07777) {
    m_granted = lacksOwnerWrite(status, path);
    clearAttributes(fd, status, path);
}

OwnerWriteGrant::~OwnerWriteGrant() {
    if (m_granted)
        (void)::fchmod(m_fd, m_mode);
}
