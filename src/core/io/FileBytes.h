// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

// The bytes of one file as far as they are in memory: one block that the caller has
// already read (typically the head or the tail) and, optionally, a reader for other parts.
// The parsers of the file's start and end look at bytes only through this, so that a
// file is read in a few large blocks instead of byte by byte.
class FileBytes {
public:
    // Reads up to `length` bytes at `pos`; fewer when the file ends. May throw.
    using Reader = std::function<QByteArray(qint64 pos, qint64 length)>;

    static constexpr qint64 kBlockSize = 64 * 1024;

    FileBytes(qint64 fileSize, QByteArray block, qint64 blockPos = 0, Reader reader = {},
              qint64 blockSize = kBlockSize);

    qint64 fileSize() const { return m_fileSize; }

    // The bytes from `pos` on that are at hand, at least `want` of them unless the file
    // ends first or they cannot be had. When the held block does not cover them, a new
    // block of at least `blockSize` bytes from `pos` on is read through the reader.
    // Empty outside the file.
    QByteArrayView from(qint64 pos, qint64 want);

    // Copies the n bytes at pos into out; bytes that cannot be had read as zero, as they
    // do from a file that shrank after it was measured. Returns the number copied.
    qint64 copy(qint64 pos, qint64 n, char* out);

    // The lowest position whose bytes were wanted inside the file but could not be had;
    // -1 while every request was met. A caller without a reader supplies a larger block
    // from there.
    qint64 missingFrom() const { return m_missingFrom; }

private:
    bool covers(qint64 pos, qint64 length) const;
    void noteMissing(qint64 pos);

    qint64 m_fileSize;
    QByteArray m_block;
    qint64 m_blockPos;
    Reader m_reader;
    qint64 m_blockSize;
    qint64 m_missingFrom = -1;
};
