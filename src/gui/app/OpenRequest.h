// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What a list of paths asks the window to open (the command line, files or folders dropped
// on it): a folder, and a file of it to make current. The lists show one folder (with its
// subfolders when asked) at a time: the first folder named is opened, and the others are
// left out, which the window says.
struct OpenRequest {
    QString folder;      // empty: nothing to open
    QString currentFile; // empty: none; otherwise made current once the folder is loaded
    QStringList leftOut; // further folders named, not opened

    // A file stands for its folder; the first file of the opened folder becomes current.
    static OpenRequest of(const QStringList& paths);
    // Why the left-out folders were not opened; empty when none was left out.
    QString leftOutText() const;
};
