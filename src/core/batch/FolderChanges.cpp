// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/FolderChanges.h"

#include "core/io/FolderSync.h"

#include <cerrno>

void FolderChanges::note(const QString& folder) {
    const QString path = folder.size() > 1 ? withoutTrailingSlashes(folder) : folder;
    if (!m_known.contains(path)) {
        m_known.insert(path);
        m_folders.append(path);
    }
}

void FolderChanges::aboutToCreateFolder(const QString& folder) {
    if (m_next)
        m_next->aboutToCreateFolder(folder);
    const QString path = withoutTrailingSlashes(folder);
    note(folderOf(path));
    note(path);
}

void FolderChanges::aboutToMove(const QString& source, const QString& target) {
    if (m_next)
        m_next->aboutToMove(source, target);
    const QString from = folderOf(source);
    const QString to = folderOf(target);
    note(from);
    note(to);
    // A move up the tree removes the folders it empties, from the one the file left up to
    // the one it went into; each removal changes the folder above the removed one.
    if (from != to && from.startsWith(to)) {
        for (QString folder = from; folder.size() > to.size();
             folder = folderOf(withoutTrailingSlashes(folder)))
            note(folder);
    }
}

void FolderChanges::aboutToCreateFile(const QString& path, const QByteArray& bytes) {
    if (m_next)
        m_next->aboutToCreateFile(path, bytes);
    note(folderOf(path));
}

void FolderChanges::fileNotCreated(const QString& path) {
    if (m_next)
        m_next->fileNotCreated(path);
}

int FolderChanges::syncNoted() {
    int first = 0;
    for (const QString& folder : std::as_const(m_folders)) {
        const int err = syncFolder(folder);
        if (err != 0 && err != ENOENT && err != ENOTDIR && first == 0)
            first = err;
    }
    m_folders.clear();
    m_known.clear();
    return first;
}
