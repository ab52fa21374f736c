// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/RawFile.h"

#include "core/base/FileError.h"
#include "core/io/FileWrite.h"
#include "core/io/IoFaults.h"
#include "core/io/OpenRegularFile.h"
#include "core/io/PathCodec.h"
#include "core/io/WriteLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RawFile::RawFile(const QString& path, Mode mode) : m_path(path) {
    open(mode);
}

void RawFile::open(Mode mode) {
    const QByteArray native = encodePath(m_path);
    // Non-blocking, so that a FIFO or device that merely carries an MP3 name cannot
    // hang the open; such files are refused like folders.
    const int flags = (mode == Mode::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK;
    m_fd.reset(openRegularFile(native, m_path, flags, m_status));
    // F_SETFL takes only the status flags; the access mode in `flags` is ignored.
    if (::fcntl(m_fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        closeAndThrow(FileError::fromErrno(errno, m_path));
}

RawFile::RawFile(const QString& path, const WriteLock& lock) : m_path(path) {
    if (!lock.writable()) {
        open(Mode::ReadWrite);
        return;
    }
    m_fd.reset(::fcntl(lock.descriptor(), F_DUPFD_CLOEXEC, 0));
    if (!m_fd.isOpen())
        throw FileError::fromErrno(errno, m_path);
    // Its status now, with any permission given under the lock.
    if (::fstat(m_fd.get(), &m_status) != 0)
        closeAndThrow(FileError::fromErrno(errno, m_path));
    // The lock opened it without blocking (reads and writes of a regular file never wait
    // either way); the flag is the open's, shared with the lock.
    const int flags = ::fcntl(m_fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(m_fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        closeAndThrow(FileError::fromErrno(errno, m_path));
}

void RawFile::closeAndThrow(const FileError& error) {
    m_fd.reset();
    throw error;
}

RawFile::~RawFile() = default;

int RawFile::releaseDescriptor() {
    return m_fd.release();
}

void RawFile::fail(int err) const {
    throw FileError::fromErrno(err, m_path);
}

qint64 RawFile::size() const {
    struct stat st {};
    if (::fstat(m_fd.get(), &st) != 0)
        fail(errno);
    return st.st_size;
}

qint64 RawFile::positionFromEnd(qint64 offset) const {
    // With a size of 1000, offset -128 gives 872, while -1001 gives -1 and throws.
    const qint64 pos = size() + offset;
    if (pos < 0)
        throw FileError(kCauseBadSeek, EINVAL, m_path);
    return pos;
}

QByteArray RawFile::readUpTo(qint64 pos, qint64 n) const {
    QByteArray buffer(n, Qt::Uninitialized);
    if (const int fault = ioFault(IoStep::Read))
        fail(fault);
    qint64 done = 0;
    while (done < n) {
        const ssize_t got = ::pread(m_fd.get(), buffer.data() + done, size_t(n - done), pos + done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        if (got == 0)
            break;
        done += got;
    }
    buffer.truncate(done);
    return buffer;
}

QByteArray RawFile::readAt(qint64 pos, qint64 n) const {
    QByteArray bytes = readUpTo(pos, n);
    if (bytes.size() != n)
        throw FileError(kCauseEndOfFile, -1, m_path);
    return bytes;
}

void RawFile::writeAt(qint64 pos, const QByteArray& bytes) {
    if (const int err = writeFullyAt(m_fd.get(), bytes.constData(), bytes.size(), pos))
        fail(err);
}

void RawFile::truncate(qint64 length) {
    if (::ftruncate(m_fd.get(), length) != 0)
        fail(errno);
}

void RawFile::sync() {
    if (const int fault = ioFault(IoStep::Sync))
        fail(fault);
    if (::fdatasync(m_fd.get()) != 0)
        fail(errno);
}

bool hasMp3Extension(const QString& path) {
    return path.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive);
}
