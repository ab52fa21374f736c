// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/PathInfo.h"

#include "core/io/FileWrite.h"
#include "core/io/PathCodec.h"
#include "core/io/RawFile.h"

#include <QDir>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString absolutePathOf(const QString& path) {
    if (path.startsWith(u'/'))
        return QDir::cleanPath(path);
    char buffer[PATH_MAX];
    // Decoded with decodePath, so that a working folder whose name is not UTF-8 still encodes to
    // its exact bytes later.
    const QString cwd =
        ::getcwd(buffer, sizeof buffer) ? decodePath(QByteArray(buffer)) : QString();
    return QDir::cleanPath(cwd + u'/' + path);
}

bool isDirectoryPath(const QString& path) {
    struct stat st {};
    return ::stat(encodePath(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool pathExists(const QString& path) {
    struct stat st {};
    return ::lstat(encodePath(path).constData(), &st) == 0;
}

bool isWritableFolder(const QString& folder) {
    const QByteArray native = encodePath(folder);
    struct stat st {};
    // Changing the entries of a folder takes search permission as well as write permission, so
    // both are asked for.
    return ::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(native.constData(), W_OK | X_OK) == 0;
}

// Calls itself for the parent first. With only /a present, /a/b/c asks for /a/b, which finds /a
// and is made, and then c is made.
bool makeFolderPath(const QString& folder) {
    const QString clean = QDir::cleanPath(folder);
    if (clean.isEmpty() || isDirectoryPath(clean))
        return !clean.isEmpty();
    const qsizetype slash = clean.lastIndexOf(u'/');
    // A slash at 0 means the parent is the root, and no slash means it is the working folder;
    // neither needs making.
    if (slash > 0 && !makeFolderPath(clean.first(slash)))
        return false;
    return ::mkdir(encodePath(clean).constData(), 0777) == 0 || errno == EEXIST;
}

QList<QByteArray> folderEntryNames(int folderFd) {
    QList<QByteArray> names;
    // closedir closes the descriptor it works on, so a duplicate is listed and the caller's stays
    // open. Both share one read position, hence the rewind before reading.
    OwnedFd fd(::dup(folderFd));
    if (!fd.isOpen())
        return names;
    DIR* dir = ::fdopendir(fd.get());
    if (!dir)
        return names;
    (void)fd.release(); // closedir closes it
    ::rewinddir(dir);
    while (const dirent* d = ::readdir(dir)) {
        const QByteArray name(d->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    return names;
}

QByteArray readWholeFile(const QString& path) {
    const RawFile file(path, RawFile::Mode::Read);
    // The size is taken from the open file. If it shrinks before the read, readAt throws an
    // end-of-file error instead of returning fewer bytes.
    return file.readAt(0, file.size());
}
