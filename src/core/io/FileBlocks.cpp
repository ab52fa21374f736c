// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/FileBlocks.h"

#include "core/base/FileError.h"
#include "core/io/IoFaults.h"
#include "core/io/OpenRegularFile.h"
#include "core/io/PathCodec.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QByteArrayView FileBlocks::tail() const {
    if (!m_tail.isEmpty())
        return m_tail;
    const qint64 n = std::min(m_size, kTailBytes);
    const qint64 start = m_size - n;
    // The head covers the tail whenever no tail was read; a file that shrank while it
    // was read gives a shorter view.
    if (start >= m_head.size())
        return {};
    return QByteArrayView(m_head).sliced(start, std::min<qint64>(n, m_head.size() - start));
}

void FileBlocks::load(qint64 size) {
    m_size = size;
    m_head = readSource(0, std::min(size, kHeadBytes));
    if (size > m_head.size()) {
        const qint64 n = std::min(size, kTailBytes);
        m_tail = readSource(size - n, n);
    }
}

void FileBlocks::growHead(qint64 n) {
    const qint64 want = std::min(n, m_size);
    if (want <= m_head.size())
        return;
    // Read whole again rather than appended to: an append copies the head twice (it is
    // shared with the reused buffer) and allocates twice; a fresh read from the page
    // cache copies it once, into the reused buffer.
    m_head = QByteArray();
    m_head = readSource(0, want);
}

QByteArray FileBlocks::bytesAt(qint64 pos, qint64 n) const {
    if (pos < 0 || n <= 0 || pos >= m_size)
        return {};
    n = std::min(n, m_size - pos);
    if (pos + n <= m_head.size())
        return m_head.sliced(pos, n);
    return readSource(pos, n);
}

DiskFileBlocks::DiskFileBlocks(const QString& path) : m_path(path) {
    struct stat st {};
    m_fd.reset(openRegularFile(encodePath(path), path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, st));
    m_identity = fileIdentityOf(st);
    load(st.st_size);
}

DiskFileBlocks::~DiskFileBlocks() = default;

void DiskFileBlocks::readInto(QByteArray& buffer, qint64 pos, qint64 n) const {
    if (const int fault = ioFault(IoStep::Read))
        throw FileError::fromErrno(fault, m_path);
    buffer.resize(n);
    qint64 done = 0;
    while (done < n) {
        const ssize_t got = ::pread(m_fd.get(), buffer.data() + done, size_t(n - done), pos + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw FileError::fromErrno(errno, m_path);
        if (got == 0)
            break;
        done += got;
    }
    buffer.truncate(done);
}

QByteArray DiskFileBlocks::readSource(qint64 pos, qint64 n) const {
    // Heads go into one buffer per thread, reused once the previous file's blocks are
    // gone: that spares a large allocation and fresh pages for every file. A head grown
    // for a large tag is kept up to a bound, as the next file's tag is often as large.
    constexpr qint64 kReusedHeadBytes = 256 * 1024;
    thread_local QByteArray headBuffer;
    if (pos == 0 && n <= kReusedHeadBytes) {
        readInto(headBuffer, pos, n);
        return headBuffer;
    }
    QByteArray buffer;
    readInto(buffer, pos, n);
    return buffer;
}

MemoryFileBlocks::MemoryFileBlocks(QByteArray bytes) : m_bytes(std::move(bytes)) {
    load(m_bytes.size());
}

QByteArray MemoryFileBlocks::readSource(qint64 pos, qint64 n) const {
    if (pos >= m_bytes.size())
        return {};
    return m_bytes.sliced(pos, std::min<qint64>(n, m_bytes.size() - pos));
}
