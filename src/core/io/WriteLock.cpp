#include "core/io/WriteLock.h"

#include "core/base/FileError.h"
#include "core/io/PathCodec.h"
#include "core/io/WriteGroup.h"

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
    int fd;
    int count;
};

thread_local std::vector<HeldLock> t_held;
std::atomic<int> g_timeoutMs{30000};

std::vector<HeldLock>::iterator findHeld(dev_t device, ino_t inode) {
    return std::find_if(t_held.begin(), t_held.end(), [&](const HeldLock& held) {
        return held.device == device && held.inode == inode;
    });
}

// Opens the file the path names now and locks it; the path is checked again once the
// lock is had, since a writer that held it may have replaced the file meanwhile.
int lockCurrentFile(const QByteArray& native, const QString& path, struct stat& locked) {
    QElapsedTimer waited;
    bool committed = false;
    for (;;) {
        const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            throw FileError::fromErrno(errno, path);
        if (::fstat(fd, &locked) != 0) {
            const int err = errno;
            ::close(fd);
            throw FileError::fromErrno(err, path);
        }
        // A folder, FIFO or device that carries an MP3 name is refused, as opening it is.
        if (!S_ISREG(locked.st_mode)) {
            ::close(fd);
            throw FileError(kCauseAccessDenied, S_ISDIR(locked.st_mode) ? EISDIR : ENODEV, path);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat named {};
            if (::stat(native.constData(), &named) == 0 && named.st_dev == locked.st_dev &&
                named.st_ino == locked.st_ino)
                return fd;
            ::close(fd);
            continue;
        }
        const int err = errno;
        ::close(fd);
        if (err != EWOULDBLOCK)
            throw FileError::fromErrno(err, path);
        if (!committed) {
            committed = true;
            waited.start();
            if (WriteGroup* group = WriteGroup::current())
                group->commitEarly();
        }
        if (waited.elapsed() >= g_timeoutMs.load())
            throw FileError(kCauseLockViolation, EWOULDBLOCK, path);
        QThread::msleep(5);
    }
}

} // namespace

WriteLock::WriteLock(const QString& path) {
    settlePendingWrite(path);
    const QByteArray native = encodePath(path);
    struct stat st {};
    if (::stat(native.constData(), &st) == 0) {
        const auto held = findHeld(st.st_dev, st.st_ino);
        if (held != t_held.end()) {
            ++held->count;
            m_device = st.st_dev;
            m_inode = st.st_ino;
            return;
        }
    }
    const int fd = lockCurrentFile(native, path, st);
    m_device = st.st_dev;
    m_inode = st.st_ino;
    t_held.push_back({m_device, m_inode, fd, 1});
}

WriteLock::~WriteLock() {
    if (WriteGroup* group = WriteGroup::current())
        group->keepLock(m_device, m_inode);
    releaseWriteLock(m_device, m_inode);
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
    ::close(held->fd);
    t_held.erase(held);
}

void setWriteLockTimeout(int milliseconds) {
    g_timeoutMs.store(milliseconds);
}
