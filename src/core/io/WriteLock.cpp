// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/WriteLock.h"

#include "core/base/FileError.h"
#include "core/io/FileWrite.h"
#include "core/io/OpenRegularFile.h"
#include "core/io/PathCodec.h"
#include "core/io/PendingWrites.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct HeldLock {
    dev_t device;
    ino_t inode;
    OwnedFd fd;
    int count;
};

thread_local std::vector<HeldLock> t_held;
std::atomic<int> g_timeoutMs{30000};

std::vector<HeldLock>::iterator findHeld(dev_t device, ino_t inode) {
    return std::find_if(t_held.begin(), t_held.end(), [&](const HeldLock& held) {
        return held.device == device && held.inode == inode;
    });
}

// Opens the file for reading and, when asked and allowed, for writing too. A file the user
// may not write yet (its owner write permission is given under the lock), that cannot be
// written at all, or a folder is opened for reading.
int openLockable(const QByteArray& native, const QString& path, int flags, struct stat& status) {
    if ((flags & O_ACCMODE) == O_RDWR) {
        try {
            return openRegularFile(native, path, flags, status);
        } catch (const FileError& e) {
            // A folder is refused below as any other file that is not regular.
            if (e.m_osError != EACCES && e.m_osError != EPERM && e.m_osError != EROFS &&
                e.m_osError != ETXTBSY && e.m_osError != EISDIR)
                throw;
        }
    }
    return openRegularFile(native, path, (flags & ~O_ACCMODE) | O_RDONLY, status);
}

// Opens the file the path names now and locks it; the path is checked again once the
// lock is had, since a writer that held it may have replaced the file meanwhile. A file
// whose write the thread's group still has pending, or that this thread holds already, is
// found by the identity of what was opened: the one is committed and opened again, the
// other's lock shared.
// Returns the new lock's descriptor, or -1 where the lock was held already.
int lockCurrentFile(const QByteArray& native, const QString& path, int flags, struct stat& locked) {
    QElapsedTimer waited;
    bool committed = false;
    for (;;) {
        // A folder, FIFO or device that carries an MP3 name is refused, as opening it is.
        OwnedFd fd(openLockable(native, path, flags, locked));
        if (findHeld(locked.st_dev, locked.st_ino) != t_held.end())
            return -1;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            struct stat named {};
            if (::stat(native.constData(), &named) == 0 && named.st_dev == locked.st_dev &&
                named.st_ino == locked.st_ino)
                return fd.release();
            continue;
        }
        const int err = errno;
        fd.reset();
        if (err != EWOULDBLOCK)
            throw FileError::fromErrno(err, path);
        if (!committed) {
            committed = true;
            waited.start();
            if (PendingWrites* group = PendingWrites::current())
                group->commitEarly();
        }
        if (waited.elapsed() >= g_timeoutMs.load())
            throw FileError(kCauseLockViolation, EWOULDBLOCK, path);
        QThread::msleep(5);
    }
}

} // namespace

WriteLock::WriteLock(const QString& path, Access access) {
    const int flags = (access == Access::ReadWrite ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    const int fd = lockCurrentFile(encodePath(path), path, flags, m_status);
    const auto held = findHeld(m_status.st_dev, m_status.st_ino);
    if (held != t_held.end()) {
        ++held->count;
        m_fd = held->fd.get();
        return;
    }
    t_held.push_back({m_status.st_dev, m_status.st_ino, OwnedFd(fd), 1});
    m_fd = fd;
}

WriteLock::~WriteLock() {
    if (PendingWrites* group = PendingWrites::current())
        group->keepLock(m_status.st_dev, m_status.st_ino);
    releaseWriteLock(m_status.st_dev, m_status.st_ino);
}

bool WriteLock::writable() const {
    const int flags = ::fcntl(m_fd, F_GETFL);
    return flags >= 0 && (flags & O_ACCMODE) == O_RDWR;
}

void retainWriteLock(dev_t device, ino_t inode) {
    const auto held = findHeld(device, inode);
    if (held != t_held.end())
        ++held->count;
}

void releaseWriteLock(dev_t device, ino_t inode) {
    const auto held = findHeld(device, inode);
    if (held == t_held.end() || --held->count > 0)
        return;
    t_held.erase(held);
}

void setWriteLockTimeout(int milliseconds) {
    g_timeoutMs.store(milliseconds);
}
