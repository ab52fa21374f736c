// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/LookupCommands.h"

#include "core/batch/BatchFrame.h"
#include "core/batch/FolderCovers.h"
#include "core/lookup/HttpGet.h"
#include "core/lookup/LookupClient.h"
#include "core/lookup/LookupError.h"
#include "core/lookup/LookupJob.h"
#include "core/lookup/SearchTerms.h"
#include "core/settings/Settings.h"
#include "gui/commands/BatchRunner.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/StoreJobRunner.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/TrackListView.h"
#include "gui/lookup/LookupDialog.h"
#include "gui/preview/PreviewRunner.h"

#include <QHash>
#include <QThread>
#include <QWidget>
#include <optional>

// The files the open dialog looks up and the release it shows.
struct LookupCommands::Session {
    // The dialog deletes itself when it closes, so this can turn null while the session is still
    // there; the methods check it before use.
    QPointer<LookupDialog> dialog;
    TrackListView* list = nullptr;
    // The three lists run in parallel: index i means the same file in each, and also in the places
    // the dialog returns to apply.
    QList<qsizetype> rows;
    QList<qsizetype> elements; // in row order
    QStringList paths;         // in row order
    std::optional<Release> release;
    // Empty until a release is shown, and also when the archive has no cover or reading it failed.
    std::optional<QByteArray> cover;
};

// Answers kept for the life of the command object, so that a repeated search or release needs no
// new request. Failed and stopped lookups are not stored and can be tried again.
struct LookupCommands::Answers {
    QHash<QString, QList<ReleaseCandidate>> searches; // by the query
    QHash<QString, Release> releases;                 // by id
    QHash<QString, std::optional<QByteArray>> covers; // by release id; none: the archive has none
};

namespace {

// The least gap in milliseconds between two MusicBrainz lookups, counted from the moment the
// earlier one is handed back.
constexpr qint64 kSpacingMs = 1000;

// Waits before a request, in slices, so that Stop does not wait for the end.
void pause(qint64 ms, const CancelFlag& cancel) {
    // A wait of 250 sleeps 100, 100 and 50 ms, after which `left` is -50 and the loop ends. A wait
    // of 0 does not sleep, and a Stop is noticed after one slice at most.
    for (qint64 left = ms; left > 0 && !cancel.isCancelled(); left -= 100)
        QThread::msleep(quint64(qMin<qint64>(left, 100)));
}

LookupTiming timingFor(const CancelFlag& cancel, const ProgressCallback& progress) {
    LookupTiming timing;
    // Only the address of the flag is kept, so the flag must outlive the timing. It does, as the
    // client is local to the job that receives the flag.
    timing.cancel = &cancel;
    // The text travels as the status of a progress report, which the connection made in
    // lookUpAlbum shows in the dialog.
    timing.notice = [progress](const QString& text) { progress({0, 0, text, 0}); };
    return timing;
}

} // namespace

LookupCommands::LookupCommands(ICommandContext& context, StoreJobRunner& runner,
                               BatchRunner& batches, PreviewRunner& preview, QWidget* window)
    : CommandFamily(window), m_context(context), m_runner(runner), m_batches(batches),
      m_preview(preview), m_answers(std::make_unique<Answers>()) {}

// Defined here because deleting the held Session and Answers needs their full types, which this
// file defines.
LookupCommands::~LookupCommands() = default;

QList<Command> LookupCommands::commands() const {
    return {Command::LookUpAlbum, Command::EmbedFolderCovers, Command::ExtractFrontCovers};
}

void LookupCommands::run(Command command) {
    switch (command) {
    case Command::LookUpAlbum:
        lookUpAlbum();
        return;
    case Command::EmbedFolderCovers:
    case Command::ExtractFrontCovers:
        folderCovers(command);
        return;
    default:
        return;
    }
}

// The settings are read at each use, so a changed address or contact counts from the next request
// on.
LookupServices LookupCommands::services() const {
    const AppSettings& settings = m_context.settings();
    LookupServices services;
    services.musicBrainz = QUrl(settings.m_musicBrainzServer.trimmed());
    services.coverArt = QUrl(settings.m_coverArtServer.trimmed());
    services.contact = settings.m_lookupContact;
    return services;
}

qint64 LookupCommands::spacingLeftMs() const {
    // Before the first request the timer has not been started and its elapsed time would mean
    // nothing.
    if (!m_lastRequest.isValid())
        return 0;
    // 300 ms after the last lookup 700 ms are left; after 1500 ms the difference is -500 and the
    // result 0.
    return qMax<qint64>(0, kSpacingMs - m_lastRequest.elapsed());
}

void LookupCommands::lookUpAlbum() {
    TrackListView* list = m_context.shownList();
    const QList<qsizetype> rows = list->selectedRows();
    if (rows.isEmpty()) {
        m_context.notifier().message(noItemsSelectedText());
        list->focusList();
        return;
    }
    const LookupServices where = services();
    // Checked before the dialog is made, so the user does not fill in a search that could not be
    // sent.
    if (!isWebAddress(where.musicBrainz) || !isWebAddress(where.coverArt)) {
        m_context.notifier().message(
            tr("The MusicBrainz and Cover Art Archive addresses of the settings (keys "
               "\"musicbrainzserver\" and \"coverartserver\") must be http or https addresses."));
        list->focusList();
        return;
    }
    auto session = std::make_unique<Session>();
    session->list = list;
    session->rows = rows;
    const TrackStore& store = m_context.store();
    QStringList names;
    for (qsizetype row : rows) {
        // A row is a place in this one list, while the element is the file's index in the store,
        // which the matching works with.
        const qsizetype element = store.elementAtRow(list->list(), row);
        session->elements.append(element);
        session->paths.append(store.file(element).filePath);
        names.append(store.file(element).fileName);
    }
    auto* dialog = new LookupDialog(searchTermsOf(store, session->elements), names, list->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    session->dialog = dialog;
    // The session has to be in place before the dialog can send a request, since search and
    // fetchRelease do nothing without one.
    m_session = std::move(session);
    connect(dialog, &LookupDialog::searchRequested, this, &LookupCommands::search);
    connect(dialog, &LookupDialog::releaseRequested, this, &LookupCommands::fetchRelease);
    connect(dialog, &LookupDialog::stopRequested, this, [this] { m_runner.cancel(); });
    // What the lookup says while it runs (a busy service, the cover being read).
    connect(&m_runner, &StoreJobRunner::progress, dialog, [dialog](const ProgressReport& report) {
        // The runner reports on whatever job it runs, so a text is taken only while the dialog is
        // waiting for an answer.
        if (dialog->isWorking() && !report.status.isEmpty())
            dialog->setWorking(report.status);
    });
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        // The session may already belong to a newer dialog or be gone; the result of this dialog
        // then has no effect.
        if (!m_session || m_session->dialog != dialog)
            return;
        if (result == QDialog::Accepted) {
            apply();
            return;
        }
        // The list is read out first, because the reset destroys the session that holds it.
        TrackListView* list = m_session->list;
        m_session.reset();
        list->focusList();
    });
    // open() returns at once; the lookup goes on through the signals connected above.
    dialog->open();
    Q_EMIT lookupShown(dialog);
}

void LookupCommands::search(const QString& artist, const QString& album) {
    LookupDialog* dialog = m_session ? m_session->dialog.data() : nullptr;
    if (!dialog || m_runner.isRunning())
        return;
    if (artist.trimmed().isEmpty() && album.trimmed().isEmpty()) {
        dialog->setIdle(tr("Give an artist or an album to search for."));
        return;
    }
    // The finished query is the key of the cache, so inputs that lead to the same query share one
    // answer.
    const QString query = releaseSearchQuery(artist, album);
    if (const auto cached = m_answers->searches.constFind(query);
        cached != m_answers->searches.cend()) {
        dialog->showCandidates(*cached);
        dialog->setIdle(tr("%n release(s) found.", nullptr, int(cached->size())));
        return;
    }
    struct Result {
        QList<ReleaseCandidate> candidates;
        QString error;
    };
    // The job fills the result and the finishing function reads it afterwards; shared ownership
    // keeps it alive for both.
    auto result = std::make_shared<Result>();
    const QString status = tr("Searching MusicBrainz...");
    dialog->setWorking(status);
    const LookupServices where = services();
    // Worked out before the job starts, so that the job itself does not read m_lastRequest.
    const qint64 wait = spacingLeftMs();
    const bool started = m_runner.start(
        StoreJobRunner::StoreCopy::Shown,
        [where, artist, album, wait, result](TrackStore&, const ProgressCallback& progress,
                                             const CancelFlag& cancel) {
            try {
                pause(wait, cancel);
                LookupClient client(where, timingFor(cancel, progress));
                result->candidates = client.searchReleases(artist, album);
            } catch (const LookupError& e) {
                result->error = e.m_reason;
            }
            // A Stop during the wait ends the pause without an exception. Setting the error here
            // keeps the result of a stopped search from being shown or stored.
            if (cancel.isCancelled())
                result->error = lookupStoppedText();
        },
        [this, query, result](TrackStore&) {
            // This runs after a failed search too, since the failed request may have reached the
            // server.
            m_lastRequest.restart();
            LookupDialog* dialog = dialogForAnswer(result->error);
            if (!dialog)
                return;
            m_answers->searches.insert(query, result->candidates);
            dialog->showCandidates(result->candidates);
            dialog->setIdle(tr("%n release(s) found.", nullptr, int(result->candidates.size())));
        });
    // The runner did not take the job, so no finishing function will come to end the dialog's
    // working state.
    if (!started)
        dialog->setIdle(QString());
}

void LookupCommands::fetchRelease(const QString& id) {
    LookupDialog* dialog = m_session ? m_session->dialog.data() : nullptr;
    if (!dialog || m_runner.isRunning() || !isMusicBrainzId(id))
        return;
    struct Result {
        std::optional<Release> release;
        // The outer optional is empty while the archive has not answered or its answer failed. Set
        // with an empty inner one, it means that there is no front cover. Only a set outer value
        // is stored, so a failed read is tried again.
        std::optional<std::optional<QByteArray>> cover; // set once the archive answered
        QString coverNote;
        QString error;
        TrackMatch match;
        // Whether MusicBrainz was asked; a release from the cache must not restart the spacing
        // timer.
        bool asked = false;
    };
    auto result = std::make_shared<Result>();
    if (const auto cached = m_answers->releases.constFind(id); cached != m_answers->releases.cend())
        result->release = *cached;
    if (const auto cached = m_answers->covers.constFind(id); cached != m_answers->covers.cend())
        result->cover = *cached;
    const QString status = tr("Reading the release from MusicBrainz...");
    const QString coverStatus = tr("Reading the front cover from the Cover Art Archive...");
    dialog->setWorking(result->release ? coverStatus : status);
    const LookupServices where = services();
    // A release from the cache sends MusicBrainz nothing, so there is no gap to keep.
    const qint64 wait = result->release ? 0 : spacingLeftMs();
    // The job gets its own copy, because closing the dialog can end the session while the job
    // runs.
    const QList<qsizetype> elements = m_session->elements;
    const bool started = m_runner.start(
        StoreJobRunner::StoreCopy::Shown,
        [where, id, wait, coverStatus, elements,
         result](TrackStore& store, const ProgressCallback& progress, const CancelFlag& cancel) {
            try {
                LookupClient client(where, timingFor(cancel, progress));
                if (!result->release) {
                    pause(wait, cancel);
                    result->asked = true;
                    result->release = client.release(id);
                }
                if (!result->cover) {
                    // With a cached release the dialog has shown this text from the start.
                    if (result->asked)
                        progress({0, 0, coverStatus, 0});
                    try {
                        result->cover = client.frontCover(id);
                    } catch (const LookupError& e) {
                        // The release can still be applied, without a cover.
                        result->coverNote = e.m_reason;
                    }
                }
            } catch (const LookupError& e) {
                result->error = e.m_reason;
            }
            // A Stop while the cover is read may end up as a mere cover note in the inner catch.
            // As an error it keeps the half-finished answer from being shown.
            if (cancel.isCancelled())
                result->error = lookupStoppedText();
            if (!result->error.isEmpty())
                return;
            // The matching reads each file's disc number from the file itself.
            QList<MatchFile> files;
            for (qsizetype element : elements)
                files.append(matchFileOf(store, element));
            // Without an error the release is set, from the cache or by the request above. The
            // files are in the order of the session's elements.
            result->match = matchTracks(files, *result->release);
        },
        [this, id, result](TrackStore&) {
            if (result->asked)
                m_lastRequest.restart();
            LookupDialog* dialog = dialogForAnswer(result->error);
            if (!dialog)
                return;
            m_answers->releases.insert(id, *result->release);
            if (result->cover)
                m_answers->covers.insert(id, *result->cover);
            // dialogForAnswer found a dialog, which it gets from the session, so the session
            // exists here.
            m_session->release = result->release;
            m_session->cover = result->cover ? *result->cover : std::nullopt;
            QString coverNote = result->coverNote;
            // A failed read keeps its own reason; this text is only for an archive that answered
            // that it has none.
            if (coverNote.isEmpty() && result->cover && !*result->cover)
                coverNote = tr("The Cover Art Archive has no front cover of this release.");
            dialog->showRelease(*result->release, result->match, m_session->cover, coverNote);
            // Files without a place are not counted: 12 files of which 10 have a place give
            // "Matched 10 of 12".
            qsizetype found = 0;
            for (const auto& place : result->match.places)
                found += place ? 1 : 0;
            dialog->setIdle(tr("Matched %1 of %2 files by %3.")
                                .arg(found)
                                .arg(result->match.places.size())
                                .arg(matchMethodText(result->match.method)));
        });
    if (!started)
        dialog->setIdle(QString());
}

void LookupCommands::apply() {
    // Taken out of the member, the session ends with this method whichever way it returns, and
    // m_session is free for the next dialog.
    std::unique_ptr<Session> session = std::move(m_session);
    LookupDialog* dialog = session->dialog.data();
    if (!dialog || !session->release) {
        session->list->focusList();
        return;
    }
    LookupApply input;
    input.release = *session->release;
    if (dialog->embedCover())
        input.cover = session->cover;
    input.replaceCover = dialog->replaceCover();
    QHash<QString, TrackPlace> chosen;
    const QList<std::optional<TrackPlace>> places = dialog->chosenPlaces();
    // The dialog's places go by index, while the job takes them by path. A file without a place is
    // left out of the hash, and the second bound keeps the index within the paths.
    for (qsizetype i = 0; i < places.size() && i < session->paths.size(); ++i) {
        if (places[i])
            chosen.insert(session->paths[i], *places[i]);
    }
    input.chosen = std::move(chosen);
    BatchJob job = lookupJob(std::move(input), false);
    job.preserveTimes = m_context.settings().m_preserveTime;
    m_context.statusDisplay()->begin(session->rows.size());
    m_batches.start(session->list, session->rows, job);
}

LookupDialog* LookupCommands::dialogForAnswer(const QString& error) {
    // A null result tells the finishing functions to stop, either because the dialog is gone or
    // because the error is now shown in it. They store an answer only after this check.
    LookupDialog* dialog = m_session ? m_session->dialog.data() : nullptr;
    if (dialog && !error.isEmpty()) {
        dialog->setIdle(error);
        return nullptr;
    }
    return dialog;
}

void LookupCommands::folderCovers(Command command) {
    const bool embed = command == Command::EmbedFolderCovers;
    const bool preserveTimes = m_context.settings().m_preserveTime;
    // A maker of jobs rather than one job, so that a dry run and a real run get the same settings.
    // It captures by value because it may be called after this method has returned.
    auto job = [embed, preserveTimes](bool dryRun) {
        BatchJob made = embed ? coverFromFolderJob(dryRun) : extractCoverJob(dryRun);
        made.preserveTimes = preserveTimes;
        return made;
    };
    m_preview.startOnSelection(PreviewRequest{
        embed ? tr("Embed Folder Covers") : tr("Extract Front Covers"), false, job, {}});
}
