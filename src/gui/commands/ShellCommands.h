// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/commands/CommandFamily.h"

class ICommandContext;
class QWidget;

// The commands that hand files of the shown list to other programs: Play (the desktop's
// program for MP3 files), Enqueue in Player (the player command of the settings, run
// without a shell), Open File Location (the file manager) and View Allmusic Info (the
// browser, at the settings' search address).
class ShellCommands : public CommandFamily {
    Q_OBJECT
public:
    explicit ShellCommands(ICommandContext& context, QObject* parent = nullptr);

    QList<Command> commands() const override;
    void run(Command command) override;

private:
    void play();
    void enqueue();
    void openFileLocation();
    // The first selected file's artist, album or title, corrected in case, searched for.
    void viewInfo(int column, const QString& searchAddress);
    // The paths of the selected files in list order; says so when there are none.
    QStringList selectedPaths();

    ICommandContext& m_context;
};
