// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// "1,234,567 bytes": the count with a comma before every group of three digits.
QString groupedByteCountText(qint64 bytes);

// "mm:ss", or "hh:mm:ss" from one hour on.
QString playTimeText(qint64 seconds);
