// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/NamingCommands.h"

#include "core/batch/BatchCommands.h"
#include "core/batch/RenameToName.h"
#include "core/naming/Notifier.h"
#include "core/settings/Settings.h"
#include "gui/commands/BatchRunner.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/FormatCommands.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/formats/FormatOptionsDialog.h"
#include "gui/lists/InPlaceRename.h"
#include "gui/lists/TrackListView.h"
#include "gui/preview/PreviewRunner.h"

#include <QFileInfo>

// Turns the naming commands into batch jobs over the shown list's selection. Rename Files, Create
// Directory and Clean Filenames each gather their input on the window's side, wrap it in a
// function that builds the job for a given dry-run flag, and pass that to the shared
// PreviewRunner. Without a format in use, Rename Files opens the list's in-place editor instead,
// and the typed name goes straight to BatchRunner with no preview. Format Options writes the
// formats and rename settings that these commands read at their next start, and the PreviewRunner
// can open it too.
NamingCommands::NamingCommands(ICommandContext& context, StoreJobRunner& runner,
                               BatchRunner& batches, FormatCommands& formats, QObject* parent)
    : CommandFamily(parent), m_context(context), m_batches(batches), m_formats(formats),
      m_preview(new PreviewRunner(
          context, runner, batches,
          [this](std::function<void()> afterOk) { openFormatOptions(std::move(afterOk)); }, this)) {
    for (TrackListView* list : m_context.lists()) {
        auto* inPlace = new InPlaceRename(list);
        // The list's enum value is the index here and in renameFiles(), so it must stay below the
        // array's size of two.
        m_inPlace[size_t(list->list())] = inPlace;
        // Queued: the editor is closed first, and a commit while the window goes away is
        // dropped with it.
        connect(inPlace, &InPlaceRename::renameRequested, this, &NamingCommands::renameInPlace,
                Qt::QueuedConnection);
    }
}

NamingCommands::~NamingCommands() = default;

// Must match the cases of run(): a command listed here without a case there falls to the default
// and does nothing.
QList<Command> NamingCommands::commands() const {
    return {Command::RenameFile, Command::CreateDirectory, Command::CleanFilenames,
            Command::FormatOptions};
}

void NamingCommands::run(Command command) {
    switch (command) {
    case Command::RenameFile:
        renameFiles();
        return;
    case Command::CreateDirectory:
        createDirectories();
        return;
    case Command::CleanFilenames:
        cleanFilenames();
        return;
    case Command::FormatOptions:
        openFormatOptions();
        return;
    default:
        return;
    }
}

void NamingCommands::renameFiles() {
    RenameInput input;
    input.useFileFormat = m_formats.isInUse(FormatKind::Filename);
    input.useDirFormat = m_formats.isInUse(FormatKind::Directory);
    TrackListView* list = m_context.shownList();
    // One format is enough for the batch: with only the directory format in use, the editor is
    // skipped and the job gets useFileFormat false and useDirFormat true.
    if (!input.useFileFormat && !input.useDirFormat) {
        m_inPlace[size_t(list->list())]->start();
        return;
    }
    // The records of the shown list name the files: ID3v2.x on every tab but the first.
    input.side = list->list() == TrackList::Id3v1 ? TagSide::Id3v1 : TagSide::Id3v2;
    input.fileFormat = m_formats.filenameFormat();
    input.dirFormat = m_formats.dirFormat();
    input.options = m_context.settings().m_rename;
    // The job captures its input by value, so it stays valid after this method returns. The last
    // function runs the whole command again, which reads the formats and settings afresh.
    runOnSelection(
        tr("Rename Files"), [input](bool dryRun) { return renameJob(input, dryRun); },
        [this] { renameFiles(); });
}

void NamingCommands::createDirectories() {
    // Tabs 0 and 1 are the ID3v1 and ID3v2.x lists; on the Lyrics and Picture tabs, 2 and 3, the
    // command does nothing.
    if (m_context.currentTab() > 1)
        return;
    if (!m_formats.isInUse(FormatKind::Directory)) {
        m_context.notifier().message(tr("Please specify and check the directory format box"));
        m_context.shownList()->focusList();
        return;
    }
    RenameInput input;
    input.side = m_context.currentTab() == 0 ? TagSide::Id3v1 : TagSide::Id3v2;
    input.useDirFormat = true;
    input.dirFormat = m_formats.dirFormat();
    input.options = m_context.settings().m_rename;
    runOnSelection(
        tr("Create Directory"), [input](bool dryRun) { return moveJob(input, dryRun); },
        [this] { createDirectories(); });
}

void NamingCommands::cleanFilenames() {
    const CaseWordLists words = m_context.settings().m_caseWords;
    runOnSelection(
        tr("Clean Filenames"), [words](bool dryRun) { return cleanNamesJob(words, dryRun); },
        [this] { cleanFilenames(); });
}

void NamingCommands::runOnSelection(const QString& title, std::function<BatchJob(bool dryRun)> job,
                                    std::function<void()> again) {
    m_preview->startOnSelection(PreviewRequest{title, true, std::move(job), std::move(again)});
}

// Returns while the dialog is still open, so whatever depends on the new formats belongs in
// `afterOk`, which a cancelled dialog never runs.
void NamingCommands::openFormatOptions(std::function<void()> afterOk) {
    FormatOptionsValues values{
        m_formats.storedList(FormatKind::Filename), m_formats.chosenText(FormatKind::Filename),
        m_formats.storedList(FormatKind::Directory), m_formats.chosenText(FormatKind::Directory),
        m_context.settings().m_rename};
    // Kept for the handlers below, so the focus returns to the list that was shown when the dialog
    // opened.
    TrackListView* list = m_context.shownList();
    auto* dialog = new FormatOptionsDialog(values, m_context.notifier(), list->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, list, afterOk] {
        const FormatOptionsValues chosen = dialog->values();
        // Formats and settings are stored before `afterOk` runs, because a command started from it
        // reads them again.
        m_formats.setStoredFormats(FormatKind::Filename, chosen.fileFormats, chosen.fileChosen);
        m_formats.setStoredFormats(FormatKind::Directory, chosen.dirFormats, chosen.dirChosen);
        m_context.settings().m_rename = chosen.rename;
        list->focusList();
        if (afterOk)
            afterOk();
    });
    connect(dialog, &QDialog::rejected, list, &TrackListView::focusList);
    dialog->open();
}

void NamingCommands::renameInPlace(TrackListView* list, qsizetype row, const QString& name) {
    // The request arrives through the event loop, so other work may have begun since the name was
    // typed; the rename is then dropped.
    if (!m_context.isIdle())
        return;
    if (const std::optional<QString> problem = typedNameProblem(name)) {
        m_context.notifier().message(*problem);
        return;
    }
    m_context.statusDisplay()->begin(1);
    // Only the edited row is renamed, whatever the selection holds, which is why the status
    // display begins with a count of 1.
    m_batches.start(list, {row}, renameToNameJob(name));
}
