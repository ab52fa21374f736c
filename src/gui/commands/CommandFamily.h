#pragma once

#include "gui/commands/CommandTable.h"

#include <QList>
#include <QObject>

// A family of the window's commands, such as the tag commands or the view commands: it
// names the commands of the table it runs, runs them and makes the connections they need.
// The window routes each command to the family that names it, after refusing every
// command while a load or a batch runs; a command that no family names is not available
// yet. A new command is a new family, or a new case in one.
class CommandFamily : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QList<Command> commands() const = 0;
    virtual void run(Command command) = 0;
};

// The message of a command still to come: "<what> is not available yet."
QString notAvailableText(const QString& what);
