// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/commands/CommandTable.h"

#include <QList>
#include <QObject>

// A family of the window's commands, such as the tag commands or the view commands: it
// names the commands of the table it runs, runs them and makes the connections they need.
// The window routes each command to the family that names it, after refusing every
// command while a load or a batch runs; every command of the table has one family. A new
// command is a new family, or a new case in one.
class CommandFamily : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QList<Command> commands() const = 0;
    virtual void run(Command command) = 0;
};
