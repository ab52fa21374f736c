// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// How the player command of the settings is started for some files: its words split as
// a shell would split them (quotes group, nothing is expanded or run), the program found
// on the path, each file appended as an argument of its own. No shell ever sees it.
struct PlayerLaunch {
    QString program;       // the player's absolute path
    QStringList arguments; // the command's own arguments, then the files
    QString problem;       // why it cannot start; empty when it can

    static PlayerLaunch of(const QString& command, const QStringList& files);
};
