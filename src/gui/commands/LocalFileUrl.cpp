// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/LocalFileUrl.h"

#include "core/io/PathCodec.h"

// Builds a file address from a path, percent-encoding the path's bytes itself when they differ
// from its UTF-8 form.
QUrl localFileUrl(const QString& path) {
    const QByteArray bytes = encodePath(path);
    if (bytes == path.toUtf8())
        return QUrl::fromLocalFile(path);
    return QUrl::fromEncoded(QByteArrayLiteral("file://") + bytes.toPercentEncoding("/"),
                             QUrl::StrictMode);
}
