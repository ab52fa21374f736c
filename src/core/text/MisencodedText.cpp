// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/MisencodedText.h"

#include "core/text/CodePage.h"
#include "core/text/ReadingCost.h"
#include "core/text/Windows1252.h"

#include <QStringDecoder>
#include <algorithm>
#include <limits>

namespace {

// A candidate must read at least this well (cost per character outside ASCII; for the
// Chinese, Japanese and Korean code pages per character they make) ...
constexpr double kCleanCost = 0.7;
constexpr double kCjkCleanCost = 1.0;
// ... and this much better than the stored reading. A Latin code page differs from
// Windows-1252 in a few letters only, so its readings differ less; two of them that
// read about as well leave the text alone (bestRepair).
constexpr double kRequiredMargin = 1.0;
constexpr double kLatinMargin = 0.75;
// UTF-8 held as Latin-1 is near certain once its sequences are valid.
constexpr double kUtf8CleanCost = 1.5;
constexpr double kUtf8Margin = 0.5;

// UTF-8 read as any language: the best of every code page's languages.
double utf8ReadingCost(const QString& text) {
    double best = std::numeric_limits<double>::max();
    for (const QString& codePage : candidateCodePages()) {
        if (codePage != codepage::kUtf8)
            best = std::min(best, readingCost(text, codePage));
    }
    return std::min(best, readingCost(text, codepage::kWindows1252));
}

bool hasByteBeyondAscii(QByteArrayView bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) != 0; });
}

std::optional<QString> strictUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool isCjkCodePage(const QString& codePage) {
    return codePage == QLatin1String("Shift_JIS") || codePage == QLatin1String("GBK") ||
           codePage == QLatin1String("Big5") || codePage == QLatin1String("EUC-KR");
}

bool isLatinCodePage(const QString& codePage) {
    return codePage == QLatin1String("windows-1250") || codePage == QLatin1String("windows-1254") ||
           codePage == QLatin1String("windows-1257");
}

// The best reading of the candidates against the stored one, when it wins clearly. Two
// Latin code pages whose readings differ but read about as well leave the text as it is:
// their letters are alike, and there is no telling which was meant.
std::optional<TextRepair> bestRepair(const TextReading& stored,
                                     const QList<TextReading>& readings) {
    constexpr double kAmbiguous = 0.25;
    QList<const TextReading*> qualified;
    for (const TextReading& r : readings) {
        const bool utf8 = r.codePage == codepage::kUtf8;
        const double clean = utf8                        ? kUtf8CleanCost
                             : isCjkCodePage(r.codePage) ? kCjkCleanCost
                                                         : kCleanCost;
        const double margin = utf8                          ? kUtf8Margin
                              : isLatinCodePage(r.codePage) ? kLatinMargin
                                                            : kRequiredMargin;
        if (r.text == stored.text || r.cost > clean || stored.cost - r.cost < margin - 1e-9)
            continue;
        // UTF-8 that is valid outside ASCII is taken before any 8-bit reading.
        if (utf8)
            return TextRepair{r.codePage, r.text, stored.cost - r.cost};
        qualified.append(&r);
    }
    if (qualified.isEmpty())
        return std::nullopt;
    std::stable_sort(qualified.begin(), qualified.end(),
                     [](const TextReading* a, const TextReading* b) { return a->cost < b->cost; });
    const TextReading* best = qualified.first();
    for (const TextReading* other : qualified) {
        if (isLatinCodePage(best->codePage) && isLatinCodePage(other->codePage) &&
            other->text != best->text && other->cost - best->cost < kAmbiguous)
            return std::nullopt;
    }
    return TextRepair{best->codePage, best->text, stored.cost - best->cost};
}

} // namespace

const QList<QString>& candidateCodePages() {
    static const QList<QString> pages = {
        codepage::kUtf8,
        QStringLiteral("windows-1251"),
        QStringLiteral("KOI8-R"),
        QStringLiteral("windows-1250"),
        QStringLiteral("windows-1253"),
        QStringLiteral("windows-1254"),
        QStringLiteral("windows-1257"),
        QStringLiteral("Shift_JIS"),
        QStringLiteral("GBK"),
        QStringLiteral("Big5"),
        QStringLiteral("EUC-KR"),
    };
    return pages;
}

TextReading storedReading(QByteArrayView bytes) {
    const QString text = windows1252::decode(bytes);
    return {codepage::kWindows1252, text, readingCost(text, codepage::kWindows1252)};
}

QList<TextReading> candidateReadings(QByteArrayView bytes) {
    QList<TextReading> readings;
    if (!hasByteBeyondAscii(bytes))
        return readings;
    for (const QString& codePage : candidateCodePages()) {
        if (codePage == codepage::kUtf8) {
            if (const std::optional<QString> text = strictUtf8(bytes))
                readings.append({codePage, *text, utf8ReadingCost(*text)});
            continue;
        }
        if (const std::optional<QString> text = codepage::decodeStrictly(bytes, codePage))
            readings.append({codePage, *text, readingCost(*text, codePage)});
    }
    return readings;
}

std::optional<TextRepair> findStoredCodePage(QByteArrayView bytes) {
    if (!hasByteBeyondAscii(bytes))
        return std::nullopt;
    // A byte-order mark: UTF-16 marked as Latin-1, which no 8-bit code page explains.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return std::nullopt;
    return bestRepair(storedReading(bytes), candidateReadings(bytes));
}

std::optional<TextRepair> findDoubleUtf8(const QString& text) {
    // The text must be what Windows-1252 (or Latin-1) makes of bytes.
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() <= 0xFF) {
            bytes.append(char(c.unicode()));
            continue;
        }
        const QByteArray one = windows1252::encode(QStringView(&c, 1));
        if (one == "?")
            return std::nullopt;
        bytes.append(one);
    }
    if (!hasByteBeyondAscii(bytes))
        return std::nullopt;
    const std::optional<QString> meant = strictUtf8(bytes);
    if (!meant || *meant == text)
        return std::nullopt;
    const TextReading stored{codepage::kWindows1252, text,
                             readingCost(text, codepage::kWindows1252)};
    return bestRepair(stored, {TextReading{codepage::kUtf8, *meant, utf8ReadingCost(*meant)}});
}
