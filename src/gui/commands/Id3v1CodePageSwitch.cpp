// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/Id3v1CodePageSwitch.h"

#include "core/naming/Notifier.h"
#include "core/settings/Settings.h"
#include "core/text/Id3v1CodePage.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/FolderCommands.h"
#include "gui/commands/StoreJobRunner.h"
#include "gui/lists/TrackListView.h"

// Brings the ID3v1 code page of the settings into use without mixing texts decoded in two code
// pages. apply has the lists save their page edits first, and switchNow follows at once or when
// the job this started has finished. A successful switch loads the folder again.
Id3v1CodePageSwitch::Id3v1CodePageSwitch(ICommandContext& context, StoreJobRunner& runner,
                                         FolderCommands& folders, QObject* parent)
    : QObject(parent), m_context(context), m_runner(runner), m_folders(folders) {}

void Id3v1CodePageSwitch::apply() {
    for (TrackListView* list : m_context.lists())
        list->savePageEdits();
    // Saving the edits may have started a write; the code page changes after it.
    if (m_runner.isRunning())
        connect(&m_runner, &StoreJobRunner::finished, this, &Id3v1CodePageSwitch::switchNow,
                Qt::SingleShotConnection);
    else
        switchNow();
}

void Id3v1CodePageSwitch::switchNow() {
    AppSettings& settings = m_context.settings();
    if (!id3v1text::setCodePage(settings.m_v1CodePage)) {
        m_context.notifier().message(
            tr("The code page '%1' is unknown; ID3v1 tags stay read as %2.")
                .arg(settings.m_v1CodePage, id3v1text::codePage()));
        // The setting goes back to the code page still in use, so the two agree.
        settings.m_v1CodePage = id3v1text::codePage();
        return;
    }
    // With nothing listed, or no folder to read, there is no decoded text to replace.
    if (m_context.store().elementCount() > 0 && !settings.m_currentFolder.isEmpty())
        m_folders.refreshList();
}
