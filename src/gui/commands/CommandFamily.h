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

    // The text of a command's menu entry when it says what the command would do now (such
    // as the batch an undo puts back); empty for the table's text.
    virtual QString entryText(Command) const { return {}; }
    // False while the command has nothing to do: its entry is greyed then.
    virtual bool hasWork(Command) const { return true; }

Q_SIGNALS:
    // entryText or hasWork may answer otherwise now.
    void entriesChanged();
};
