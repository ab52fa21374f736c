#include "core/batch/ExportText.h"

#include "core/tags/ListColumns.h"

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
