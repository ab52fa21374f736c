// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ProgressLine.h"

#include "core/base/StatusText.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Builds the one-line text of a progress display from a report and a terminal width, working on
// strings alone and drawing nothing. progressLine() measures the status, percentage and time left,
// then tries the layouts from widest to narrowest and returns the first that fits. durationText()
// supplies the time, bar() the bar, and shortened() cuts the status once even the bare layout is
// too wide.
constexpr qsizetype kMinBar = 10; // inner columns, else no bar
constexpr qsizetype kMaxBar = 40;
const QString kCut = QStringLiteral("...");

QString bar(int percent, qsizetype inner) {
    // Rounds down, so the bar is full only at 100: 10 columns at 99 percent give 9 marks. The
    // clamp keeps both repeat counts from going negative.
    const qsizetype filled = inner * std::clamp(percent, 0, 100) / 100;
    return QLatin1Char('[') + QString(filled, QLatin1Char('#')) +
           QString(inner - filled, QLatin1Char('-')) + QLatin1Char(']');
}

// The status shortened to `room` columns, keeping its count ("3 of 10 Files") whole.
QString shortened(const QString& status, const ProgressReport& report, qsizetype room) {
    if (status.size() <= room)
        return status;
    // As the status lines end (core/base/StatusText).
    const QString count =
        QCoreApplication::translate("ProgressLine", " %1 of %n Files", nullptr, int(report.total))
            .arg(report.done);
    // The extra 1 keeps at least one character of the name before the dots. With room 25, " 3 of
    // 10 Files" takes 14 and the dots 3, leaving 8: "Status: ... 3 of 10 Files".
    if (status.endsWith(count) && room >= count.size() + kCut.size() + 1) {
        const qsizetype head = room - count.size() - kCut.size();
        return status.left(head) + kCut + count;
    }
    // A narrow terminal can make `room` negative, and left() would then return the whole string.
    if (room <= kCut.size())
        return status.left(std::max<qsizetype>(room, 0));
    return status.left(room - kCut.size()) + kCut;
}

} // namespace

QString durationText(qint64 seconds) {
    seconds = std::max<qint64>(seconds, 0);
    // 3723 seconds give 1 hour, 62 % 60 = 2 minutes and 3 seconds: "1:02:03".
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    const QString mmss = QStringLiteral("%1:%2")
                             .arg(hours > 0 ? QString::number(minutes).rightJustified(2, u'0')
                                            : QString::number(minutes))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QStringLiteral("%1:%2").arg(hours).arg(mmss) : mmss;
}

QString progressLine(const ProgressReport& report, int columns, std::optional<qint64> secondsLeft) {
    const qsizetype room = std::max(columns, 2) - 1; // the last column stays empty
    const QString percent = QStringLiteral("%1%").arg(report.percent);
    const QString left = secondsLeft ? QCoreApplication::translate("ProgressLine", " %1 left")
                                           .arg(durationText(*secondsLeft))
                                     : QString();
    // A run's first line, "Status:", gets its count too.
    const QString status =
        report.status == beginStatusText() && report.total > 0
            ? QCoreApplication::translate("ProgressLine", "Status: %1 of %n Files", nullptr,
                                          int(report.total))
                  .arg(report.done)
            : report.status;

    const qsizetype withTime = status.size() + 1 + percent.size() + left.size();
    if (withTime + 1 + kMinBar + 2 <= room) {
        // The 1 is the second space, the 2 the brackets. At 80 columns with withTime 47, inner is
        // min(40, 79 - 47 - 3) = 29.
        const qsizetype inner = std::min(kMaxBar, room - withTime - 1 - 2);
        return status + QLatin1Char(' ') + bar(report.percent, inner) + QLatin1Char(' ') + percent +
               left;
    }
    if (withTime <= room)
        return status + QLatin1Char(' ') + percent + left;
    const QString line = shortened(status, report, room - 1 - percent.size());
    if (line.isEmpty())
        return percent.left(room);
    return line + QLatin1Char(' ') + percent;
}
