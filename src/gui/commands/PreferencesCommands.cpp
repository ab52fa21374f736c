// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/PreferencesCommands.h"

#include "core/settings/Settings.h"
#include "gui/commands/CommandContext.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"
#include "gui/lists/TrackTableView.h"

// Opens the preferences dialog at the page that fits the command and the shown tab, and applies
// what the user accepts. The dialog works on a copy of the settings into which the lists' live
// column layouts are written first. Acceptance copies the dialog's values back, pushes layouts and
// colours to the lists, then reports a changed ID3v1 code page. Other command families can call
// openPreferences() directly and use its result to decide whether to go on.
PreferencesCommands::PreferencesCommands(ICommandContext& context, QWidget* window)
    : CommandFamily(window), m_context(context), m_window(window) {}

QList<Command> PreferencesCommands::commands() const {
    return {Command::ExportTagsOptions, Command::CorrectCaseOptions, Command::CopyTagsOptions,
            Command::Preferences};
}

void PreferencesCommands::run(Command command) {
    // Tab 0 counts as ID3v1; every other tab gets the ID3v2 pages.
    const bool v1 = m_context.currentTab() == 0;
    switch (command) {
    case Command::ExportTagsOptions:
        openPreferences(v1 ? PreferencesPageId::Id3v1Export : PreferencesPageId::Id3v2Export);
        return;
    case Command::CorrectCaseOptions:
        openPreferences(PreferencesPageId::CorrectCase);
        return;
    case Command::CopyTagsOptions:
        openPreferences(PreferencesPageId::CopyTags);
        return;
    case Command::Preferences:
        openPreferences(v1 ? PreferencesPageId::Id3v1Columns : PreferencesPageId::Id3v2Columns);
        return;
    default:
        return;
    }
}

bool PreferencesCommands::openPreferences(PreferencesPageId first) {
    // A copy, so a cancelled dialog leaves the settings, including their stored column layouts, as
    // they were.
    SettingsValues values = m_context.settings();
    // The lists' columns as they are now; the settings take them only when the window closes.
    std::array<int, 2> widths{};
    for (TrackListView* view : m_context.lists()) {
        ListLayout& layout =
            view->list() == TrackList::Id3v1 ? values.m_v1Layout : values.m_v2Layout;
        layout = {view->columnOrder(), view->columnWidths()};
        // The list's enum value is the index, so the dialog must read the widths by the same
        // numbering.
        widths[size_t(view->list())] = view->table()->viewport()->width();
    }
    PreferencesDialog dialog(values, widths, first, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    SettingsValues& settings = m_context.settings();
    // Copied before the assignment below overwrites it; the comparison at the end needs the old
    // value.
    const QString codePageBefore = settings.m_v1CodePage;
    settings = dialog.values();
    for (TrackListView* view : m_context.lists()) {
        const bool v1 = view->list() == TrackList::Id3v1;
        const ListLayout& layout = v1 ? settings.m_v1Layout : settings.m_v2Layout;
        view->restoreColumns(layout.order, layout.widths);
        view->setColours(v1 ? settings.m_v1Colors : settings.m_v2Colors);
        view->table()->viewport()->update();
    }
    // Comes last, so a slot that runs directly finds the new settings and restored lists.
    if (settings.m_v1CodePage != codePageBefore)
        Q_EMIT id3v1CodePageChanged();
    return true;
}
