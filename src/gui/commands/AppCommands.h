#pragma once

#include "gui/commands/CommandFamily.h"

class QWidget;

// The program's own commands: Exit closes the window (which saves the settings), About
// shows the program's name and version.
class AppCommands : public CommandFamily {
    Q_OBJECT
public:
    explicit AppCommands(QWidget* window);

    QList<Command> commands() const override;
    void run(Command command) override;

private:
    QWidget* m_window;
};
