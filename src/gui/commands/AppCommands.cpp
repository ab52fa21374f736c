// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/AppCommands.h"

#include "gui/help/UserGuideWindow.h"

#include <QMessageBox>
#include <QWidget>

// Runs three window-level commands, which commands() names and run() tells apart; a command
// outside that list falls through run() without effect.
AppCommands::AppCommands(QWidget* window) : CommandFamily(window), m_window(window) {}

QList<Command> AppCommands::commands() const {
    return {Command::Exit, Command::HomePage, Command::About};
}

void AppCommands::run(Command command) {
    if (command == Command::Exit)
        m_window->close();
    else if (command == Command::HomePage)
        showUserGuide();
    else if (command == Command::About)
        QMessageBox::about(
            m_window, tr("About Quorvel Tag Editor"),
            tr("Quorvel Tag Editor Version %1\n\nFree software under the GNU "
               "General Public License, version 3 or any later version "
               "(GPL-3.0-or-later), with no warranty.\nBuilt with Qt %2 and "
               "TagLib.")
                .arg(QStringLiteral(QUORVEL_VERSION), QString::fromLatin1(qVersion())));
}

void AppCommands::showUserGuide() {
    // The guide is made on first use and kept, so a second F1 shows the same window, and raising
    // and activating bring it forward from behind others.
    if (!m_guide)
        m_guide = new UserGuideWindow(m_window);
    m_guide->show();
    m_guide->raise();
    m_guide->activateWindow();
}
