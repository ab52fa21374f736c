// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/OpenRequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Reduces a list of paths to one folder, one current file and the folders left out, and words the
// message about the latter. The first path decides the folder: /a/1.mp3, /b/2.mp3, /a/3.mp3 give
// folder /a, current file /a/1.mp3 and /b left out.
OpenRequest OpenRequest::of(const QStringList& paths) {
    OpenRequest request;
    for (const QString& given : paths) {
        const QFileInfo info(given);
        const QString folder =
            QDir::cleanPath(info.isFile() ? info.absolutePath() : info.absoluteFilePath());
        if (request.folder.isEmpty())
            request.folder = folder;
        if (folder != request.folder) {
            // Several files of one skipped folder name it once.
            if (!request.leftOut.contains(folder))
                request.leftOut.append(folder);
            continue;
        }
        if (info.isFile() && request.currentFile.isEmpty())
            request.currentFile = QDir::cleanPath(info.absoluteFilePath());
    }
    return request;
}

QString OpenRequest::leftOutText() const {
    if (leftOut.isEmpty())
        return {};
    QStringList shown;
    for (const QString& folder : leftOut)
        shown.append(QDir::toNativeSeparators(folder));
    // Both values go into one arg() call, so a folder name containing "%2" is not itself replaced.
    return QCoreApplication::translate(
               "OpenRequest",
               "The lists show one folder at a time, so only \"%1\" is opened. Not opened:\n%2")
        .arg(QDir::toNativeSeparators(folder), shown.join(QLatin1Char('\n')));
}
