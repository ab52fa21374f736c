// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/Id3v2Texts.h"

#include "core/tags/GenreTable.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

namespace {

const QString kValueSeparator = QStringLiteral(" / ");

// The length of the genre code ("17", "RX" or "CR") that `text` starts with, or 0.
qsizetype genreCodeLength(QStringView text) {
    qsizetype digits = 0;
    while (digits < text.size() && text[digits] >= u'0' && text[digits] <= u'9')
        ++digits;
    if (digits > 0)
        return digits;
    return text.startsWith(u"RX") || text.startsWith(u"CR") ? 2 : 0;
}

QString genreNameOfCode(QStringView code) {
    if (code == u"RX")
        return QStringLiteral("Remix");
    if (code == u"CR")
        return QStringLiteral("Cover");
    // A number too large for an int is no genre either, not genre 0.
    bool isNumber = false;
    const int n = code.toInt(&isNumber);
    return isNumber && n < kGenreCount ? genreName(n) : code.toString();
}

// The names one stored genre value stands for: each leading "(code)", then the rest,
// which is a name, or a code of its own when it is nothing else.
QStringList genreNamesOf(QStringView value) {
    QStringList names;
    while (value.startsWith(u'(')) {
        const qsizetype length = genreCodeLength(value.sliced(1));
        if (length == 0 || length + 1 >= value.size() || value[length + 1] != u')')
            break;
        names.append(genreNameOfCode(value.sliced(1, length)));
        value = value.sliced(length + 2);
    }
    // A code alone may end in one line break, as a pattern's end anchor allowed.
    const QStringView code = value.endsWith(u'\n') ? value.chopped(1) : value;
    if (!code.isEmpty() && genreCodeLength(code) == code.size())
        names.append(genreNameOfCode(value));
    else if (!value.isEmpty())
        names.append(value.toString());
    return names;
}

} // namespace

QString joinFrameValues(const QStringList& values) {
    // One value, as most frames hold, is shared rather than copied.
    if (values.size() == 1)
        return values.front();
    return values.join(kValueSeparator);
}

QStringList splitFrameValues(const QString& text) {
    return text.split(kValueSeparator);
}

QString id3v2GenreText(const QStringList& values) {
    QStringList names;
    for (const QString& value : values) {
        for (const QString& name : genreNamesOf(value)) {
            if (!names.contains(name))
                names.append(name);
        }
    }
    return joinFrameValues(names);
}

std::optional<Id3v2Date> parseId3v2Date(const QString& text) {
    static const QRegularExpression form(QStringLiteral(
        "^(\\d{4})(?:-(\\d{2})(?:-(\\d{2})(?:T(\\d{2})(?::(\\d{2})(?::(\\d{2}))?)?)?)?)?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    Id3v2Date date{m.captured(1), m.captured(2), m.captured(3),
                   m.captured(4), m.captured(5), m.captured(6)};
    if (!date.month.isEmpty() && (date.month.toInt() < 1 || date.month.toInt() > 12))
        return std::nullopt;
    if (!date.day.isEmpty() &&
        !QDate(date.year.toInt(), date.month.toInt(), date.day.toInt()).isValid())
        return std::nullopt;
    if (date.hour.toInt() > 23 || date.minute.toInt() > 59 || date.second.toInt() > 59)
        return std::nullopt;
    return date;
}

std::optional<QString> id3v2TrackProblem(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\d+(/\\d+)?$"));
    if (text.isEmpty() || form.match(text).hasMatch())
        return std::nullopt;
    return QCoreApplication::translate(
               "Id3v2", "The track \"%1\" is not a number or a number/total such as 3 or 3/12.")
        .arg(text);
}

std::optional<QString> id3v2YearProblem(const QString& text) {
    if (text.isEmpty() || parseId3v2Date(text))
        return std::nullopt;
    return QCoreApplication::translate(
               "Id3v2", "The year \"%1\" is not a year or a date such as 2004 or 2004-05-06.")
        .arg(text);
}

std::optional<QString> id3v23YearProblem(const QString& text) {
    if (auto problem = id3v2YearProblem(text))
        return problem;
    const std::optional<Id3v2Date> date = parseId3v2Date(text);
    const bool monthAlone = date && !date->month.isEmpty() && date->day.isEmpty();
    const bool hourAlone = date && !date->hour.isEmpty() && date->minute.isEmpty();
    if (!date || (!monthAlone && !hourAlone && date->second.isEmpty()))
        return std::nullopt;
    return QCoreApplication::translate(
               "Id3v2", "An ID3v2.3 tag cannot hold the date \"%1\": it keeps a year, or a "
                        "year with day and month, and a time of hours and minutes.")
        .arg(text);
}
