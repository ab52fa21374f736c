// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/CaseWordLists.h"

QString CaseWordLists::defaultCaseSymbols() {
    return QStringLiteral("()[]{}0123456789.~`!@#$%^&*-_+=|\\:;\"<>,?/");
}

QStringList parseWordList(const QString& setting) {
    qsizetype first = 0;
    qsizetype end = setting.size();
    while (first < end && setting[first] == u',')
        ++first;
    while (end > first && setting[end - 1] == u',')
        --end;

    // Every piece is ended by a comma, the last by one added after the text, so an
    // empty setting gives one empty entry.
    QStringList entries;
    for (const QStringView piece : QStringView(setting).sliced(first, end - first).split(u','))
        entries.append(piece.trimmed().toString());
    return entries;
}
