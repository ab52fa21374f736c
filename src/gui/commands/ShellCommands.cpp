// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/ShellCommands.h"

#include "core/batch/BatchFrame.h"
#include "core/settings/Settings.h"
#include "core/tags/ColumnIds.h"
#include "core/text/CorrectCase.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/DetachedStart.h"
#include "gui/commands/FileLocation.h"
#include "gui/commands/LocalFileUrl.h"
#include "gui/commands/PlayerLaunch.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"

#include <QDesktopServices>
#include <QUrl>

// Passes files or tag text of the shown list to programs outside the application. Play uses the
// list's current row, while the other commands use the selection. Enqueue and Open File Location
// share selectedPaths(), which itself tells the user when nothing is selected; the web search
// makes that check on its own. Failures that are detected are reported through the context's
// notifier.
ShellCommands::ShellCommands(ICommandContext& context, QObject* parent)
    : CommandFamily(parent), m_context(context) {}

QList<Command> ShellCommands::commands() const {
    return {Command::Play,           Command::Enqueue,       Command::OpenFileLocation,
            Command::AllmusicArtist, Command::AllmusicAlbum, Command::AllmusicTitle};
}

void ShellCommands::run(Command command) {
    const AppSettings& settings = m_context.settings();
    switch (command) {
    case Command::Play:
        play();
        return;
    case Command::Enqueue:
        enqueue();
        return;
    case Command::OpenFileLocation:
        openFileLocation();
        return;
    // The three searches differ only in the column read and the address taken from the settings.
    case Command::AllmusicArtist:
        viewInfo(SharedColumn::Artist, settings.m_searchArtist);
        return;
    case Command::AllmusicAlbum:
        viewInfo(SharedColumn::Album, settings.m_searchAlbum);
        return;
    case Command::AllmusicTitle:
        viewInfo(SharedColumn::Title, settings.m_searchTitle);
        return;
    default:
        return;
    }
}

QStringList ShellCommands::selectedPaths() {
    TrackListView* list = m_context.shownList();
    QStringList paths;
    for (qsizetype row : list->selectedRows())
        paths.append(list->rowPath(row));
    // The message is given here, so callers need only stop on an empty result and must not report
    // it again.
    if (paths.isEmpty())
        m_context.notifier().message(noItemsSelectedText());
    return paths;
}

void ShellCommands::play() {
    TrackListView* list = m_context.shownList();
    // The current row may differ from the selected ones; an empty path ends the command without a
    // message.
    const QString path = list->rowPath(list->m_currentRow);
    if (!path.isEmpty() && !QDesktopServices::openUrl(localFileUrl(path)))
        m_context.notifier().message(
            tr("The file \"%1\" could not be played: the desktop has no program "
               "set to open it.")
                .arg(path));
}

void ShellCommands::enqueue() {
    // Empty means the user has already been told.
    const QStringList paths = selectedPaths();
    if (paths.isEmpty())
        return;
    // One run with every file in list order: the player enqueues them in that order, and
    // a player that stays open after the first file is started only once.
    const PlayerLaunch launch = PlayerLaunch::of(m_context.settings().m_enqueueCommand, paths);
    // Checked before the start, because `program` and `arguments` are complete only when `problem`
    // is empty.
    if (!launch.problem.isEmpty()) {
        m_context.notifier().message(launch.problem);
        return;
    }
    if (!startDetached(launch.program, launch.arguments))
        m_context.notifier().message(
            tr("The player \"%1\" could not be started.").arg(launch.program));
}

void ShellCommands::openFileLocation() {
    // An empty selection is passed on as an empty list, after selectedPaths() has given its
    // message. The callback words the failure for the folder it is given.
    showInFileManager(selectedPaths(), this, [this](const QString& folder) {
        m_context.notifier().message(
            tr("The folder \"%1\" could not be opened: the desktop has no program "
               "set to open it.")
                .arg(folder));
    });
}

void ShellCommands::viewInfo(int column, const QString& searchAddress) {
    TrackListView* list = m_context.shownList();
    const QList<qsizetype> rows = list->selectedRows();
    if (rows.isEmpty()) {
        m_context.notifier().message(noItemsSelectedText());
        return;
    }
    // Only the first selected row is searched for, however many are selected.
    const QString text = list->model()->cell(rows.first(), column);
    // An empty field gives nothing to search for, so the command ends silently.
    if (text.isEmpty())
        return;
    // Every character that could change the address is percent-encoded, so the tag text
    // can only ever be the query.
    const QString query = QString::fromLatin1(
        QUrl::toPercentEncoding(correctCase(text, m_context.settings().m_caseWords)));
    // An address with the marker gets the query at each place where the marker stands; one without
    // it gets the query at its end. The text "a b&c" is encoded as "a%20b%26c" if the case
    // correction leaves it alone, so an address ending in "?q=" then ends in "?q=a%20b%26c".
    const QString marker = QString::fromUtf16(kWebSearchQueryMarker);
    QString address = searchAddress;
    if (address.contains(marker))
        address.replace(marker, query);
    else
        address += query;
    // Strict mode makes a malformed address invalid instead of repairing it, so it is caught by
    // the check below.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only http and https go on to the desktop; another scheme could start a program other than a
    // browser. The message shows the address as set, without the query.
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        m_context.notifier().message(tr("The search address \"%1\" is not a web address.\n"
                                        "Set another one in the settings file.")
                                         .arg(searchAddress));
        return;
    }
    QDesktopServices::openUrl(url);
}
