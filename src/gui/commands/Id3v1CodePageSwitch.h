// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class FolderCommands;
class ICommandContext;
class StoreJobRunner;

// Puts the ID3v1 code page of the settings into use once the preferences changed it: edits
// typed on the pages are written first, in the code page they were shown in; then the
// code page changes for every later read and write, and the lists read the folder again
// so that no ID3v1 text decoded in the old code page is shown, or written back, in the
// new one.
class Id3v1CodePageSwitch : public QObject {
    Q_OBJECT
public:
    Id3v1CodePageSwitch(ICommandContext& context, StoreJobRunner& runner, FolderCommands& folders,
                        QObject* parent = nullptr);

    void apply();

private:
    // Runs when no work is running.
    void switchNow();

    ICommandContext& m_context;
    StoreJobRunner& m_runner;
    FolderCommands& m_folders;
};
