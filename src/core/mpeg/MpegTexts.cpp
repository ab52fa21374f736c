#include "core/mpeg/MpegTexts.h"

QString groupedByteCountText(qint64 bytes) {
    QString digits = QString::number(bytes);
    const qsizetype firstDigit = digits.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (qsizetype i = digits.size() - 3; i > firstDigit; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return digits + QStringLiteral(" bytes");
}

QString playTimeText(qint64 seconds) {
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds / 60) % 60;
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (hours > 0)
        return two(hours) + QLatin1Char(':') + two(minutes) + QLatin1Char(':') + two(seconds % 60);
    return two(minutes) + QLatin1Char(':') + two(seconds % 60);
}
