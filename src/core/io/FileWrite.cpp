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

int writeFully(int fd, const char* data, qint64 size) {
    if (const int fault = ioFault(IoStep::Write))
        return fault;
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size_t(size));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (put == 0)
            return ENOSPC;
        data += put;
        size -= put;
    }
    return 0;
}
