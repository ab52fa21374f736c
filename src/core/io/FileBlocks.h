// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/io/FileIdentity.h"
#include "core/io/FileWrite.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The bytes of one file that a load parses: its head and its tail, each read once, and
// further reads only where a parser needs bytes past the head (a leading tag larger than
// the head, a frame search through junk). Parsing then runs in memory.
class FileBlocks {
public:
    static constexpr qint64 kHeadBytes = 16 * 1024;
    static constexpr qint64 kTailBytes = 128;

    virtual ~FileBlocks() = default;
    FileBlocks(const FileBlocks&) = delete;
    FileBlocks& operator=(const FileBlocks&) = delete;

    qint64 size() const { return m_size; }
    // The first bytes of the file: kHeadBytes, the whole file when it is shorter, or more
    // after growHead.
    const QByteArray& head() const { return m_head; }
    // The last min(size, kTailBytes) bytes.
    QByteArrayView tail() const;

    // Makes the head hold at least n bytes (or the whole file) with one more read, of the
    // bytes past the head only.
    void growHead(qint64 n);
    // The bytes at [pos, pos + n), cut at the end of the file; from the head when it
    // holds them, otherwise read.
    QByteArray bytesAt(qint64 pos, qint64 n) const;

protected:
    FileBlocks() = default;
    // Reads the head and the tail once the size is known.
    void load(qint64 size);
    // Up to n bytes at pos; throws FileError on a read error.
    virtual QByteArray readSource(qint64 pos, qint64 n) const = 0;
    // Reads up to n bytes at pos into `into`; returns how many (fewer at the end of the
    // file). Throws FileError on a read error.
    virtual qint64 readSourceInto(char* into, qint64 pos, qint64 n) const = 0;

private:
    qint64 m_size = 0;
    QByteArray m_head;
    QByteArray m_tail; // empty when the head covers the tail
};

// A file's blocks read with one open and one fstat. Throws FileError when the file
// cannot be opened or read, or is not a regular file (a FIFO or device with an MP3 name
// is refused rather than waited on).
class DiskFileBlocks : public FileBlocks {
public:
    explicit DiskFileBlocks(const QString& path);
    ~DiskFileBlocks() override;

    // The file as it was opened (from the same fstat).
    const FileIdentity& identity() const { return m_identity; }

protected:
    QByteArray readSource(qint64 pos, qint64 n) const override;
    qint64 readSourceInto(char* into, qint64 pos, qint64 n) const override;

private:
    void readInto(QByteArray& buffer, qint64 pos, qint64 n) const;

    QString m_path;
    OwnedFd m_fd;
    FileIdentity m_identity;
};

// Blocks over bytes already in memory (tests, fuzzing).
class MemoryFileBlocks : public FileBlocks {
public:
    explicit MemoryFileBlocks(QByteArray bytes);

protected:
    QByteArray readSource(qint64 pos, qint64 n) const override;
    qint64 readSourceInto(char* into, qint64 pos, qint64 n) const override;

private:
    QByteArray m_bytes;
};
