// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Paths as texts: folders are separated by "/".

// The folder part of a path, ending in "/" (empty when the path has no "/").
inline QString folderOf(const QString& path) {
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The part after the last "/".
inline QString fileNameOf(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

inline QString withoutTrailingSlashes(QString path) {
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}
