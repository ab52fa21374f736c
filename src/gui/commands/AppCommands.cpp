/*
 * Runs the three commands that concern the program itself. Exit goes through the window's close(),
 * so the normal closing steps apply, and any command not named by commands() is ignored. The guide
 * window is created on first use and then reused.
 */
#include "gui/commands/AppCommands.h"

#include "gui/help/UserGuideWindow.h"

#include <QMessageBox>
#include <QWidget>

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
        QMessageBox::about(m_window, QStringLiteral("About Quorvel Tag Editor"),
                           QStringLiteral("Quorvel Tag Editor Version " QUORVEL_VERSION
                                          "\n\nProprietary software: all rights reserved by "
                                          "its authors.\nBuilt with Qt %1 and TagLib.")
                               .arg(QString::fromLatin1(qVersion())));
}

void AppCommands::showUserGuide() {
    if (!m_guide)
        m_guide = new UserGuideWindow(m_window);
    // Showing alone would leave an already open guide behind other windows, so it is also raised
    // and activated.
    m_guide->show();
    m_guide->raise();
    m_guide->activateWindow();
}
