// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/commands/CommandFamily.h"
#include "gui/preferences/PreferencesDialog.h"

class ICommandContext;
class QWidget;

// The Options commands that open the preferences dialog, each at its page, and what OK
// changes at once: the lists' columns and colours; the other values are read when used.
class PreferencesCommands : public CommandFamily {
    Q_OBJECT
public:
    PreferencesCommands(ICommandContext& context, QWidget* window);

    QList<Command> commands() const override;
    void run(Command command) override;

    // Shows the dialog at a page; true when the user pressed OK.
    bool openPreferences(PreferencesPageId first);

Q_SIGNALS:
    // OK changed the code page of ID3v1 tags in the settings.
    void id3v1CodePageChanged();

private:
    ICommandContext& m_context;
    QWidget* m_window;
};
