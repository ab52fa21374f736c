// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/RemovalQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>

// Builds the question for a removal by putting a locale-formatted file count into the caller's
// sentence, which confirmRemoval() then shows with Yes and Cancel.
QString removalQuestion(const QString& what, qsizetype files) {
    const QString count =
        files == 1 ? QCoreApplication::translate("RemovalQuestion", "1 file")
                   : QCoreApplication::translate("RemovalQuestion", "%L1 files").arg(files);
    return what.arg(count) + QLatin1Char('?');
}

bool confirmRemoval(QWidget* parent, const QString& question) {
    // Compared with Yes, so closing the box in another way counts as a refusal.
    return QMessageBox::question(
               parent, QCoreApplication::translate("RemovalQuestion", "Quorvel Tag Editor"),
               question, QMessageBox::Yes | QMessageBox::Cancel,
               QMessageBox::Cancel) == QMessageBox::Yes;
}
