// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/io/FileWrite.h"

#include <QByteArray>
#include <QString>
#include <sys/stat.h>

class FileError;
class WriteLock;

// A file opened by path for positioned reads and writes. Every failure throws a
// FileError with the cause behind it; the descriptor is closed on destruction.
class RawFile {
public:
    enum class Mode { Read, ReadWrite };

    RawFile(const QString& path, Mode mode);
    // The file `lock` holds, for reading and writing: through the lock's own open of it
    // when that one may write, so the file is opened once for lock, read and write; else
    // opened again by its path (a file whose owner write permission was given under the
    // lock).
    RawFile(const QString& path, const WriteLock& lock);
    ~RawFile();
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    qint64 size() const;

    // The absolute position `offset` bytes from the end (offset <= 0); a position
    // before the start of the file throws a bad-seek exception.
    qint64 positionFromEnd(qint64 offset) const;

    // Reads exactly n bytes at pos; fewer available throws an end-of-file exception.
    QByteArray readAt(qint64 pos, qint64 n) const;
    // Reads up to n bytes at pos.
    QByteArray readUpTo(qint64 pos, qint64 n) const;
    void writeAt(qint64 pos, const QByteArray& bytes);
    void truncate(qint64 length);
    void sync();

    int descriptor() const { return m_fd.get(); }
    // Hands the descriptor over to the caller, who closes it; the file is then no longer
    // usable through this object.
    int releaseDescriptor();
    const QString& path() const { return m_path; }
    // The file's status when it was opened.
    const struct stat& status() const { return m_status; }

private:
    void open(Mode mode);
    [[noreturn]] void fail(int err) const;
    [[noreturn]] void closeAndThrow(const FileError& error);

    QString m_path;
    OwnedFd m_fd;
    struct stat m_status {};
};

// True when the path's last four characters are ".mp3" in any letter case; nothing
// else is ever touched.
bool hasMp3Extension(const QString& path);
