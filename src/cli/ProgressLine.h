// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/Progress.h"

#include <QString>
#include <optional>

// The progress line of a terminal `columns` wide: the status line with its count, a bar,
// the percentage and the time left, "Status: Mass Tagged 3 of 10 Files [###-------] 30%
// 0:12 left". Where it does not fit, the bar goes first, then the time left, then the
// operation's name is shortened (the count stays); the line never reaches the last column,
// so the terminal never wraps it.
QString progressLine(const ProgressReport& report, int columns,
                     std::optional<qint64> secondsLeft = std::nullopt);

// "0:12", "12:05", "1:02:03".
QString durationText(qint64 seconds);
