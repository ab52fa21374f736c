// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/ApplicationIcon.h"

#include <QDir>

// Gathers the files of the icons resource folder into one icon, null if there are none.
QIcon applicationIcon() {
    QIcon icon;
    const QDir sizes(QStringLiteral(":/quorvel/icons"));
    for (const QString& file : sizes.entryList(QDir::Files))
        icon.addFile(sizes.filePath(file));
    return icon;
}
