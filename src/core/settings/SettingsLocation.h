// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where brl.ini lives. An explicit file (the --settings option) always wins. Otherwise a
// portable install keeps it beside the executable: used when that folder is writable
// and already holds a brl.ini that belongs to the user running the program (a file
// someone else put there must not choose the commands this program runs). Every other
// install keeps it in the user's configuration folder.
QString resolveSettingsPath(const QString& explicitPath, const QString& executableFolder,
                            const QString& configFolder);

// The same for the running program: its executable's folder and userConfigFolder().
QString resolveSettingsPath(const QString& explicitPath = QString());

// ~/.config/Quorvel: the application configuration folder of a program named "Quorvel",
// computed directly so that the GUI and the command line share it whatever name the
// running program gave itself.
QString userConfigFolder();
