// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// A file descriptor that this object owns: closed when it goes, unless released.
class OwnedFd {
public:
    OwnedFd() = default;
    explicit OwnedFd(int fd) : m_fd(fd) {}
    ~OwnedFd() { reset(); }
    OwnedFd(OwnedFd&& other) noexcept : m_fd(other.release()) {}
    OwnedFd& operator=(OwnedFd&& other) noexcept;
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    // Gives the descriptor up to the caller, who closes it.
    int release();
    // Closes the descriptor now (any held before) and holds `fd`.
    void reset(int fd = -1);
    // Closes now and returns 0 or the errno of a failing close (a late write error).
    int close();

private:
    int m_fd = -1;
};

// Writes all `size` bytes at the file's position, retrying short and interrupted writes
// until the system says why it cannot go on. Returns 0 or that errno (ENOSPC for a write
// that takes nothing).
int writeFully(int fd, const char* data, qint64 size);
// The same at the absolute position `pos` (pwrite); the file's position stays.
int writeFullyAt(int fd, const char* data, qint64 size, qint64 pos);
