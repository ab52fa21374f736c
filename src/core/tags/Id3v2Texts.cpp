#include "core/tags/Id3v2Texts.h"

#include "core/tags/GenreTable.h"

#include <QDate>
#include <QRegularExpression>

namespace {

const QString kValueSeparator = QStringLiteral(" / ");

// The names one stored genre value stands for.
QStringList genreNamesOf(QString value) {
    static const QRegularExpression code(QStringLiteral("^\\((\\d+|RX|CR)\\)"));
    QStringList names;
    const auto nameOfCode = [](const QString& c) {
        if (c == QLatin1String("RX"))
            return QStringLiteral("Remix");
        if (c == QLatin1String("CR"))
            return QStringLiteral("Cover");
        const int n = c.toInt();
        return n < kGenreCount ? genreName(n) : c;
    };
    for (auto m = code.match(value); m.hasMatch(); m = code.match(value)) {
        names.append(nameOfCode(m.captured(1)));
        value.remove(0, m.capturedLength());
    }
    static const QRegularExpression bare(QStringLiteral("^(\\d+|RX|CR)$"));
    if (bare.match(value).hasMatch())
        names.append(nameOfCode(value));
    else if (!value.isEmpty())
        names.append(value);
    return names;
}

} // namespace

QString joinFrameValues(const QStringList& values) {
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
    return QStringLiteral("The track \"%1\" is not a number or a number/total such as 3 or 3/12.")
        .arg(text);
}

std::optional<QString> id3v2YearProblem(const QString& text) {
    if (text.isEmpty() || parseId3v2Date(text))
        return std::nullopt;
    return QStringLiteral("The year \"%1\" is not a year or a date such as 2004 or 2004-05-06.")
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
    return QStringLiteral("An ID3v2.3 tag cannot hold the date \"%1\": it keeps a year, or a "
                          "year with day and month, and a time of hours and minutes.")
        .arg(text);
}
