// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/FileWrite.h"

#include "core/io/IoFaults.h"

#include <cerrno>
#include <unistd.h>

OwnedFd& OwnedFd::operator=(OwnedFd&& other) noexcept {
    if (this != &other)
        reset(other.release());
    return *this;
}

int OwnedFd::release() {
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

void OwnedFd::reset(int fd) {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
}

int OwnedFd::close() {
    const int fd = release();
    if (fd < 0)
        return 0;
    // Linux frees the descriptor also when close fails, so it is never retried.
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

namespace {

// The one write loop: at the file's position when `pos` is negative, else at `pos`.
int writeLoop(int fd, const char* data, qint64 size, qint64 pos) {
    if (const int fault = ioFault(IoStep::Write))
        return fault;
    while (size > 0) {
        const ssize_t put = pos < 0 ? ::write(fd, data, size_t(size))
                                    : ::pwrite(fd, data, size_t(size), off_t(pos));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (put == 0)
            return ENOSPC;
        data += put;
        size -= put;
        if (pos >= 0)
            pos += put;
    }
    return 0;
}

} // namespace

int writeFully(int fd, const char* data, qint64 size) {
    return writeLoop(fd, data, size, -1);
}

int writeFullyAt(int fd, const char* data, qint64 size, qint64 pos) {
    return writeLoop(fd, data, size, pos);
}
