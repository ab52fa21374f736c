/*
 * Writes column numbers as comma-terminated text and reads them back. Both parsers share one
 * reader that stops at the first bad item; an order is then accepted whole or not at all, while
 * widths are kept as far as they were read.
 */
#include "gui/lists/ColumnLayout.h"

#include <QSet>

namespace columnlayout {

QString formatNumbers(const QList<int>& numbers) {
    QString text;
    for (int n : numbers)
        text += QString::number(n) + QLatin1Char(',');
    return text;
}

// The items before each comma, as far as they can be read; stops at an item that is
// empty or not a number.
static QList<int> leadingItems(const QString& text, int count) {
    QList<int> values;
    qsizetype from = 0;
    while (values.size() < count) {
        const qsizetype comma = text.indexOf(QLatin1Char(','), from);
        // A number without a closing comma does not count: "0,1,2" yields only 0 and 1.
        if (comma < 0 || comma == from)
            break;
        bool ok = false;
        const qlonglong value = text.mid(from, comma - from).trimmed().toLongLong(&ok);
        if (!ok)
            break;
        // The remainder keeps its sign: 65537 becomes 1, and -1 stays -1, which parseOrder rejects
        // and parseWidths turns into 65535.
        values.append(int(value % 65536));
        from = comma + 1;
    }
    return values;
}

QList<int> parseOrder(const QString& text, int count) {
    const QList<int> values = leadingItems(text, count);
    if (values.size() != count)
        return {};
    QSet<int> seen;
    for (int v : values) {
        if (v < 0 || v >= count || seen.contains(v))
            return {};
        seen.insert(v);
    }
    return values;
}

QList<int> parseWidths(const QString& text, int count) {
    QList<int> widths = leadingItems(text, count);
    for (int& w : widths) {
        if (w < 0)
            w += 65536;
    }
    return widths;
}

} // namespace columnlayout
