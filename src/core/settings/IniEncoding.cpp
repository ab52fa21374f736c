// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/IniEncoding.h"

#include "core/text/Windows1252.h"

#include <QStringDecoder>

QString decodeIniBytes(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);

    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    // An old file written in the Windows code page: keep every character it holds.
    return windows1252::decode(view);
}

QByteArray encodeIniText(const QString& text) {
    return text.toUtf8();
}
