// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/FileIdentity.h"

#include "core/base/FileError.h"
#include "core/io/PathCodec.h"

#include <cerrno>
#include <sys/stat.h>

// Turns a stat result into a comparable identity of device, inode, size and modification time in
// nanoseconds, and checks a path against one taken earlier. A failing stat gives an unknown
// identity in currentFileIdentity but an exception in requireUnchangedSinceRead.
FileIdentity fileIdentityOf(const struct stat& st) {
    return FileIdentity{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                        qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec)};
}

FileIdentity currentFileIdentity(const QString& path) {
    struct stat st {};
    if (::stat(encodePath(path).constData(), &st) != 0)
        return {};
    return fileIdentityOf(st);
}

FileIdentity identityAfterMove(const FileIdentity& read, const QString& newPath) {
    const FileIdentity now = currentFileIdentity(newPath);
    // When newPath cannot be examined, now.size is -1, which no known identity has, so the read
    // identity stays.
    if (read.isKnown() && now.size == read.size && now.modifiedNs == read.modifiedNs)
        return now;
    return read;
}

void requireUnchangedSinceRead(const QString& path, const FileIdentity& read) {
    struct stat st {};
    if (::stat(encodePath(path).constData(), &st) != 0)
        throw FileError::fromErrno(errno, path);
    if (!read.isKnown() || fileIdentityOf(st) != read)
        throw FileError::fromErrno(ESTALE, path);
}
