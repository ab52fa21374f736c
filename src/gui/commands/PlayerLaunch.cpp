// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/PlayerLaunch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
QString whereToSet() {
    return QCoreApplication::translate(
        "PlayerLaunch", "Set another player command in Program Preferences, Miscellaneous.");
}

// A program named with a folder is taken as it is; a bare name is looked up on the path.
QString findProgram(const QString& name) {
    if (name.contains(QLatin1Char('/'))) {
        const QFileInfo file(name);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(name);
}
} // namespace

PlayerLaunch PlayerLaunch::of(const QString& command, const QStringList& files) {
    PlayerLaunch launch;
    QStringList words = QProcess::splitCommand(command);
    if (words.isEmpty()) {
        launch.problem =
            QCoreApplication::translate("PlayerLaunch", "No player command is set.\n") +
            whereToSet();
        return launch;
    }
    const QString name = words.takeFirst();
    launch.program = findProgram(name);
    if (launch.program.isEmpty()) {
        launch.problem =
            QCoreApplication::translate(
                "PlayerLaunch",
                "The player \"%1\" is not installed (it is not on the program path).\n")
                .arg(name) +
            whereToSet();
        return launch;
    }
    // Absolute paths never begin with a dash, so no player takes a file for an option.
    for (const QString& file : files)
        words.append(QFileInfo(file).absoluteFilePath());
    launch.arguments = words;
    return launch;
}
