// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/StatusText.h"

#include <QCoreApplication>

// Builds the status line's texts and its percentage. The functions keep no state and look up their
// translation on each call, so a text follows whichever translators are installed at that moment.
QString beginStatusText() {
    return QCoreApplication::translate("StatusText", "Status:");
}

QString stepStatusText(const QString& operation, qsizetype done, qsizetype total) {
    return QCoreApplication::translate("StatusText", "Status: %1 %2 of %n Files", nullptr,
                                       int(total))
        .arg(operationText(operation))
        .arg(done);
}

QString noneDoneStatusText(const QString& operation, qsizetype total) {
    return stepStatusText(operation, 0, total) +
           QCoreApplication::translate("StatusText", " - none succeeded");
}

QString filesStatusText(qsizetype files) {
    return QCoreApplication::translate("StatusText", "Status: %n Files", nullptr, int(files));
}

QString operationText(const QString& operation) {
    return QCoreApplication::translate("OperationName", operation.toUtf8().constData());
}

int percentDone(qsizetype done, qsizetype total) {
    if (total <= 0 || done <= 0)
        return 0;
    if (done >= total)
        return 100;
    // Multiplying first keeps the fraction: 3 of 10 gives 300 / 10 = 30, and 199 of 200 gives 99,
    // as 100 is left to the test above.
    return int(done * 100 / total);
}
