// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/RemovalQuestion.h"

#include <QMessageBox>

QString removalQuestion(const QString& what, qsizetype files) {
    const QString count =
        files == 1 ? QStringLiteral("1 file") : QStringLiteral("%L1 files").arg(files);
    return what.arg(count) + QLatin1Char('?');
}

bool confirmRemoval(QWidget* parent, const QString& question) {
    return QMessageBox::question(parent, QStringLiteral("Quorvel Tag Editor"), question,
                                 QMessageBox::Yes | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Yes;
}
