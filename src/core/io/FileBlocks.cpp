// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/FileBlocks.h"

#include "core/base/FileError.h"
#include "core/io/IoFaults.h"
#include "core/io/OpenRegularFile.h"
#include "core/io/PathCodec.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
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
    const qint64 have = m_head.size();
    if (want <= have)
        return;
    // Only the bytes past the head are read, straight into the grown buffer; the head is
    // copied there from memory.
    QByteArray grown(want, Qt::Uninitialized);
    std::memcpy(grown.data(), m_head.constData(), size_t(have));
    grown.truncate(have + readSourceInto(grown.data() + have, have, want - have));
    m_head = std::move(grown);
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

qint64 DiskFileBlocks::readSourceInto(char* into, qint64 pos, qint64 n) const {
    if (const int fault = ioFault(IoStep::Read))
        throw FileError::fromErrno(fault, m_path);
    qint64 done = 0;
    while (done < n) {
        const ssize_t got = ::pread(m_fd.get(), into + done, size_t(n - done), pos + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw FileError::fromErrno(errno, m_path);
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

void DiskFileBlocks::readInto(QByteArray& buffer, qint64 pos, qint64 n) const {
    buffer.resize(n);
    buffer.truncate(readSourceInto(buffer.data(), pos, n));
}

QByteArray DiskFileBlocks::readSource(qint64 pos, qint64 n) const {
    // Heads go into one buffer per thread, reused once the previous file's blocks are
    // gone: that spares a large allocation and fresh pages for every file.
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

qint64 MemoryFileBlocks::readSourceInto(char* into, qint64 pos, qint64 n) const {
    if (pos >= m_bytes.size())
        return 0;
    const qint64 got = std::min<qint64>(n, m_bytes.size() - pos);
    std::memcpy(into, m_bytes.constData() + pos, size_t(got));
    return got;
}
