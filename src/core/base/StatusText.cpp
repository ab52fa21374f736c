// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/StatusText.h"

QString beginStatusText() {
    return QStringLiteral("Status:");
}

QString stepStatusText(const QString& operation, qsizetype done, qsizetype total) {
    return QStringLiteral("Status: %1 %2 of %3 Files").arg(operation).arg(done).arg(total);
}

QString noneDoneStatusText(const QString& operation, qsizetype total) {
    return stepStatusText(operation, 0, total) + QStringLiteral(" - none succeeded");
}

QString filesStatusText(qsizetype files) {
    return QStringLiteral("Status: %1 Files").arg(files);
}

int percentDone(qsizetype done, qsizetype total) {
    if (total <= 0 || done <= 0)
        return 0;
    if (done >= total)
        return 100;
    return int(done * 100 / total);
}
