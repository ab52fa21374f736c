// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/commands/CommandFamily.h"

class QWidget;
class UserGuideWindow;

// The program's own commands: Exit closes the window (which saves the settings), View
// HomePage (F1) shows the user guide, About shows the program's name and version.
class AppCommands : public CommandFamily {
    Q_OBJECT
public:
    explicit AppCommands(QWidget* window);

    QList<Command> commands() const override;
    void run(Command command) override;

    // The guide's window once F1 has opened it.

private:
    void showUserGuide();

    QWidget* m_window;
    UserGuideWindow* m_guide = nullptr;
};
