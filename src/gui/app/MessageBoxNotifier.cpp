// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/MessageBoxNotifier.h"

#include <QCoreApplication>
#include <QMessageBox>

// Shows the text without its surrounding whitespace and returns once the user has closed the box.
void MessageBoxNotifier::message(const QString& text) {
    QMessageBox::information(
        m_parent, QCoreApplication::translate("MessageBoxNotifier", "Quorvel Tag Editor"),
        text.trimmed());
}
