// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/Progress.h"

#include <QByteArrayView>
#include <QString>
#include <functional>

// Walks a folder the way a load lists it: entries in the order the file system
// returns them (dot entries skipped), a subfolder's entries visited at the point where
// the subfolder was met, depth first. A folder reached twice (through a symbolic link)
// is entered only once, so a link loop cannot recurse without end.
class FolderWalk {
public:
    // Called for each MP3 file with its full path and its name.
    using FileVisitor = std::function<void(const QString& path, const QString& name)>;
    // Called for each MP3 file with its folder's path (ending in '/', one QString for all
    // the files of a folder) and its name's bytes as the file system gives them.
    using RawFileVisitor = std::function<void(const QString& prefix, QByteArrayView rawName)>;

    FolderWalk(bool recurse, const CancelFlag* cancel = nullptr)
        : m_recurse(recurse), m_cancel(cancel) {}

    // Returns false when the folder itself cannot be read (it then yields no files).
    // Stops before the next entry once the cancel flag is set.
    bool run(const QString& folder, const FileVisitor& visit);
    // The same walk, with the names left undecoded.
    bool runRaw(const QString& folder, const RawFileVisitor& visit);

    bool wasCancelled() const { return m_cancelled; }

    // Makes the walk remove the temporary files that interrupted safe writes left in the
    // folders it reads.
    void removeLeftoverWrites() { m_removeLeftovers = true; }

private:
    struct Impl;
    bool walk(const QString& folder, const FileVisitor* visit, const RawFileVisitor* visitRaw);

    bool m_recurse;
    const CancelFlag* m_cancel;
    bool m_cancelled = false;
    bool m_removeLeftovers = false;
};

// Whether any subfolder of the folder, at any depth, holds an MP3 file; false when the
// cancel flag stops the walk first.
bool subfoldersHoldMp3Files(const QString& folder, const CancelFlag* cancel = nullptr);

// A folder path without trailing slashes (the root stays "/").
QString withoutTrailingSlash(const QString& folder);
