#include "gui/commands/AppCommands.h"

#include <QMessageBox>
#include <QWidget>

AppCommands::AppCommands(QWidget* window) : CommandFamily(window), m_window(window) {}

QList<Command> AppCommands::commands() const {
    return {Command::Exit, Command::About};
}

void AppCommands::run(Command command) {
    if (command == Command::Exit)
        m_window->close();
    else if (command == Command::About)
        QMessageBox::about(m_window, QStringLiteral("About Quorvel Tag Editor"),
                           QStringLiteral("Quorvel Tag Editor Version " QUORVEL_VERSION));
}
