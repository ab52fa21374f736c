// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/ValueEncoding.h"

// Converts settings numbers to and from text without keeping any state. What a format function
// writes, its parse function reads back as the same value. The list parser hands its items to
// parseIniInt, so blanks around an item are accepted there too.
std::optional<int> parseIniInt(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString formatIniInt(int value) {
    return QString::number(value);
}

std::optional<quint32> parseIniHex(const QString& text) {
    QStringView digits = QStringView(text).trimmed();
    // "0X1F" loses its prefix and gives 31; "0x" alone leaves no digits and so gives nothing.
    if (digits.startsWith(u"0x", Qt::CaseInsensitive))
        digits = digits.sliced(2);
    bool ok = false;
    // More than 32 bits fails instead of wrapping: "100000000" gives nothing.
    const uint value = digits.toUInt(&ok, 16);
    return ok ? std::optional<quint32>(value) : std::nullopt;
}

QString formatIniHex(quint32 value) {
    return QString::number(value, 16);
}

QList<int> parseNumberList(const QString& text) {
    QList<int> numbers;
    qsizetype start = 0;
    for (qsizetype comma = text.indexOf(u','); comma >= 0; comma = text.indexOf(u',', start)) {
        const std::optional<int> number = parseIniInt(text.sliced(start, comma - start));
        // A bad item also ends the reading of those behind it: "5,x,7," gives only 5.
        if (comma == start || !number)
            break;
        numbers.append(*number);
        start = comma + 1;
    }
    return numbers;
}

QString formatNumberList(const QList<int>& numbers) {
    QString text;
    for (int number : numbers)
        text += QString::number(number) + u',';
    return text;
}
