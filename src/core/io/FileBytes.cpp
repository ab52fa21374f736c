// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/FileBytes.h"

#include <algorithm>
#include <cstring>

// Serves reads from a single held block, which from() replaces through the reader when a request
// falls outside it; a view from an earlier call must not be used after that. Requests that stay
// unmet lower m_missingFrom.
FileBytes::FileBytes(qint64 fileSize, QByteArray block, qint64 blockPos, Reader reader,
                     qint64 blockSize)
    : m_fileSize(std::max<qint64>(fileSize, 0)), m_block(std::move(block)),
      m_blockPos(std::max<qint64>(blockPos, 0)), m_reader(std::move(reader)),
      m_blockSize(std::max<qint64>(blockSize, 1)) {}

bool FileBytes::covers(qint64 pos, qint64 length) const {
    return pos >= m_blockPos && pos + length <= m_blockPos + m_block.size();
}

void FileBytes::noteMissing(qint64 pos) {
    if (m_missingFrom < 0 || pos < m_missingFrom)
        m_missingFrom = pos;
}

QByteArrayView FileBytes::from(qint64 pos, qint64 want) {
    if (pos < 0 || pos >= m_fileSize)
        return {};
    want = std::clamp<qint64>(want, 1, m_fileSize - pos);
    if (!covers(pos, want) && m_reader) {
        // Reads at least a block ahead, so that small requests moving forward share one read.
        const qint64 length = std::min(std::max(want, m_blockSize), m_fileSize - pos);
        m_block = m_reader(pos, length);
        m_blockPos = pos;
    }
    // With bytes 0 to 99 held, wanting 50 at 80 notes 100, the first byte lacking, while wanting
    // them at 300 notes 300.
    if (!covers(pos, want))
        noteMissing(pos < m_blockPos ? pos : std::max(pos, m_blockPos + m_block.size()));
    if (pos < m_blockPos || pos >= m_blockPos + m_block.size())
        return {};
    const qint64 start = pos - m_blockPos;
    const qint64 inFile = m_fileSize - pos;
    return QByteArrayView(m_block).sliced(start, std::min(m_block.size() - start, inFile));
}

qint64 FileBytes::copy(qint64 pos, qint64 n, char* out) {
    // Zeroed first, so whatever is not copied below reads as zero.
    std::memset(out, 0, size_t(n));
    const QByteArrayView bytes = from(pos, n);
    const qint64 got = std::min<qint64>(bytes.size(), n);
    if (got > 0)
        std::memcpy(out, bytes.data(), size_t(got));
    return got;
}
