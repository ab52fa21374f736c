// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/ExportText.h"

#include "core/tags/ListColumns.h"

#include <algorithm>
#include <stdexcept>
#include <string>

QString exportLine(const QStringList& fields) {
    qsizetype length = 2;
    for (const QString& field : fields)
        length += field.size() + 3;
    // Sized once: an export or a listing builds a line per file.
    QString line;
    line.reserve(length);
    for (const QString& field : fields) {
        line += u'"';
        line += field;
        line += QStringLiteral("\"\t");
    }
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    line.truncate(end);
    line += QStringLiteral("\r\n");
    return line;
}

namespace {

// Writes the text's UTF-8 at `to`, at most three bytes per UTF-16 unit; returns its end.
char* writeUtf8(char* to, QStringView text) {
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x80; })) {
        const QByteArray utf8 = text.toUtf8();
        return std::copy(utf8.begin(), utf8.end(), to);
    }
    return std::transform(text.begin(), text.end(), to, [](QChar c) { return char(c.unicode()); });
}

} // namespace

void appendUtf8ExportLine(QByteArray& out, const QStringList& fields) {
    qsizetype room = 2;
    for (const QString& field : fields)
        room += 3 + 3 * field.size();
    const qsizetype start = out.size();
    out.resize(start + room);
    char* const begin = out.data();
    char* to = begin + start;
    // Each field is closed by a quote, so the UTF-8 of the fields one by one is that of
    // the line, and of the trailing white space that exportLine drops only the last tab
    // is ever there.
    for (const QString& field : fields) {
        *to++ = '"';
        to = writeUtf8(to, field);
        *to++ = '"';
        *to++ = '\t';
    }
    if (!fields.isEmpty())
        --to;
    *to++ = '\r';
    *to++ = '\n';
    out.truncate(to - begin);
}

QString exportHeaderLine(TrackList list, const QList<int>& columns) {
    QStringList titles;
    for (int column : columns) {
        if (column < 0 || column >= columnCount(list))
            throw std::invalid_argument("export column " + std::to_string(column) +
                                        " is not a column of the list");
        titles.append(columnTitle(list, column));
    }
    return exportLine(titles);
}

QString exportRowLine(const TrackStore& store, TrackList list, qsizetype row,
                      const QList<int>& columns) {
    QStringList texts;
    texts.reserve(columns.size());
    for (int column : columns)
        texts.append(cellText(store, list, row, column));
    return exportLine(texts);
}

QList<int> defaultExportColumns(TrackList list) {
    QList<int> columns;
    for (int c = 0; c < columnCount(list) - 1; ++c)
        columns.append(c);
    return columns;
}
