// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBatch.h"
#include "cli/CliText.h"
#include "cli/Interrupt.h"
#include "core/lookup/HttpGet.h"
#include "core/lookup/LookupClient.h"
#include "core/lookup/LookupError.h"
#include "core/lookup/LookupJob.h"
#include "core/lookup/SearchTerms.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsLocation.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The services of the settings file, with the addresses the command line gives; false
// after a usage error.
bool lookupServices(CliBatch& cli, LookupServices* services) {
    // Loads AppSettings directly because CliSettings carries none of the lookup values.
    AppSettings stored;
    stored.load(resolveSettingsPath(cli.options().value(QStringLiteral("settings"))));
    services->contact = stored.m_lookupContact;
    // Each row ties an option to its stored fallback and the URL it fills, so both addresses pass
    // through the same check. A further service needs one more row.
    const struct {
        const char* option;
        QString stored;
        QUrl* url;
    } addresses[] = {{"server", stored.m_musicBrainzServer, &services->musicBrainz},
                     {"cover-server", stored.m_coverArtServer, &services->coverArt}};
    for (const auto& address : addresses) {
        const QString option = QLatin1String(address.option);
        // A given option wins even when it is empty: "--server=" is checked as an empty address
        // rather than replaced by the stored one.
        const QString text =
            cli.options().isSet(option) ? cli.options().value(option) : address.stored;
        const QUrl url(text.trimmed());
        // Stored addresses are checked too, so a bad one in the settings file stops the command
        // without any address option. The result of usageError() can be dropped because the caller
        // returns kExitUsage itself.
        if (!isWebAddress(url)) {
            cli.usageError(
                QCoreApplication::translate("CmdLookup", "'%1' is no http or https address")
                    .arg(text));
            return false;
        }
        *address.url = url;
    }
    return true;
}

// For failures before cli.run() starts; calling it later could make its second line untrue.
int lookupFailed(CliContext& context, const QString& message) {
    std::fprintf(context.err, "quorvel-cli lookup: %s\n", qPrintable(cliPathText(message)));
    std::fprintf(context.err, "%s\n",
                 qPrintable(QCoreApplication::translate("CmdLookup", "Nothing was written.")));
    return kExitFailures;
}

// Finds releases by artist and album and prints them; it does not start a batch job. Each term
// comes from its option when given, otherwise from the files: "--artist X" with files takes just
// the album from their tags.
int runSearch(CliBatch& cli, LookupClient& client) {
    QString artist = cli.options().value(QStringLiteral("artist"));
    QString album = cli.options().value(QStringLiteral("album"));
    // Files are loaded if at least one term is missing. With both options given, the paths are not
    // loaded here.
    if (!cli.options().paths().isEmpty() && (!cli.options().isSet(QStringLiteral("artist")) ||
                                             !cli.options().isSet(QStringLiteral("album")))) {
        cli.load(TrackList::Id3v2);
        QList<qsizetype> elements;
        // Rows are positions in the list as shown, while the search terms are drawn from store
        // elements, so each row is translated first.
        for (qsizetype row = 0; row < cli.store().rowCount(TrackList::Id3v2); ++row)
            elements.append(cli.store().elementAtRow(TrackList::Id3v2, row));
        std::sort(elements.begin(), elements.end()); // in the order the files were read
        const ReleaseSearchTerms terms = searchTermsOf(cli.store(), elements);
        if (!cli.options().isSet(QStringLiteral("artist")))
            artist = terms.artist;
        if (!cli.options().isSet(QStringLiteral("album")))
            album = terms.album;
    }
    // One term is enough. A term given as blank is not filled from the tags, so "--artist=" with
    // files leaves the album to carry the search.
    if (artist.trimmed().isEmpty() && album.trimmed().isEmpty())
        return cli.usageError(QCoreApplication::translate(
            "CmdLookup", "give --artist or --album, or files whose tags name them"));
    CliContext& context = cli.context();
    QList<ReleaseCandidate> candidates;
    try {
        candidates = client.searchReleases(artist, album);
    } catch (const LookupError& e) {
        std::fprintf(context.err, "quorvel-cli lookup: %s\n", qPrintable(cliPathText(e.m_reason)));
        return kExitFailures;
    }
    for (const ReleaseCandidate& c : candidates) {
        // The score is padded to three places, so 95 and 100 line up, and a missing date becomes
        // "----" to keep its column filled.
        const QString line =
            QCoreApplication::translate("CmdLookup", "%1  %2  %3 - %4  %5  %6 tracks")
                .arg(c.score, 3)
                .arg(c.id, c.artist, c.title, c.date.isEmpty() ? QStringLiteral("----") : c.date)
                .arg(c.trackCount);
        // Escaping the finished line keeps a control character in a title from splitting one
        // release over two lines.
        std::fprintf(context.out, "%s\n", qPrintable(cliPathText(line)));
    }
    // An empty result is no failure: it prints a count of 0 with the query used, and the command
    // still ends with kExitOk.
    std::fprintf(context.out, "%s\n",
                 qPrintable(QCoreApplication::translate("CmdLookup", "%1 releases found for %2")
                                .arg(candidates.size())
                                .arg(cliPathText(releaseSearchQuery(artist, album)))));
    return kExitOk;
}

// Fetches the release and then its cover before cli.run() starts the job, so a failed request ends
// the command with the files unchanged.
int runRelease(CliBatch& cli, LookupClient& client) {
    CliContext& context = cli.context();
    // Trimming and lower-casing let an id in capitals or with blanks around it through to the
    // check; the error message quotes it as it was typed.
    const QString id = cli.options().value(QStringLiteral("release")).trimmed().toLower();
    if (!isMusicBrainzId(id))
        return cli.usageError(
            QCoreApplication::translate("CmdLookup", "'%1' is no MusicBrainz release id")
                .arg(cli.options().value(QStringLiteral("release"))));
    const bool dryRun = cli.dryRun();
    LookupApply apply;
    apply.replaceCover = cli.options().isSet(QStringLiteral("replace-cover"));
    try {
        apply.release = client.release(id);
    } catch (const LookupError& e) {
        return lookupFailed(context, e.m_reason);
    }
    // The cover has three outcomes: found, it goes into the job; absent, a note is printed and the
    // release is applied without it; a failed request stops the whole command, and the message
    // points to --no-cover.
    if (!cli.options().isSet(QStringLiteral("no-cover"))) {
        try {
            apply.cover = client.frontCover(id);
        } catch (const LookupError& e) {
            return lookupFailed(
                context, QCoreApplication::translate(
                             "CmdLookup", "%1 --no-cover applies the release without its cover.")
                             .arg(e.m_reason));
        }
        if (!apply.cover)
            std::fprintf(context.err, "%s\n",
                         qPrintable(QCoreApplication::translate(
                             "CmdLookup", "The Cover Art Archive has no front cover of this "
                                          "release; no cover is written.")));
    }
    // Refers into apply, which is moved into the job at the end, so it must not be read after that
    // move.
    const Release& release = apply.release;
    std::fprintf(
        context.out, "%s\n",
        qPrintable(cliPathText(
            QCoreApplication::translate("CmdLookup", "Release: %1 - %2%3, %4 tracks")
                .arg(release.artist.text, release.title,
                     release.date.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(release.date))
                .arg(release.trackCount()))));
    INotifier& notifier = cli.notifier();
    // Copied out because the callback runs after apply has been moved away; capturing the release
    // by reference would leave it reading a moved-from object.
    const qsizetype tracks = release.trackCount();
    // The job reports its matching through this callback. A place without a value is not counted:
    // ten places with one empty give 9 matched.
    auto matched = [&notifier, tracks](const TrackMatch& match, qsizetype files) {
        qsizetype found = 0;
        for (const auto& place : match.places)
            found += place ? 1 : 0;
        // With no files at all the plain count line is used, since there would be no tags to
        // blame.
        if (match.method == MatchMethod::None && files > 0)
            notifier.message(QCoreApplication::translate(
                                 "CmdLookup", "No file was matched: the files have neither track "
                                              "numbers nor titles to go by, and %1 files are no "
                                              "order for %2 tracks.")
                                 .arg(files)
                                 .arg(tracks));
        else
            notifier.message(
                QCoreApplication::translate("CmdLookup", "Matched %1 of %2 files by %3.")
                    .arg(found)
                    .arg(files)
                    .arg(matchMethodText(match.method)));
    };
    // The dry-run flag goes to both the job and run(), and the two must agree.
    return cli.run(TrackList::Id3v2, lookupJob(std::move(apply), dryRun, matched), dryRun);
}

// Declares the options, refuses combinations that make no sense, then builds the client and hands
// over to one of the two modes. These checks come before any request is sent, and the modes rely
// on them.
int runLookup(CliContext& context) {
    CliBatch cli(context, "lookup");
    cli.options()
        .add(QStringLiteral("release"), CliOptions::Kind::Value)
        .add(QStringLiteral("search"), CliOptions::Kind::Flag)
        .add(QStringLiteral("artist"), CliOptions::Kind::Value)
        .add(QStringLiteral("album"), CliOptions::Kind::Value)
        .add(QStringLiteral("server"), CliOptions::Kind::Value)
        .add(QStringLiteral("cover-server"), CliOptions::Kind::Value)
        .add(QStringLiteral("no-cover"), CliOptions::Kind::Flag)
        .add(QStringLiteral("replace-cover"), CliOptions::Kind::Flag)
        .add(QStringLiteral("dry-run"), CliOptions::Kind::Flag);
    if (!cli.parse())
        return kExitUsage;
    const bool search = cli.options().isSet(QStringLiteral("search"));
    // Exactly one mode is set from here on, so search being false means --release was given.
    if (cli.options().countSet({QStringLiteral("release"), QStringLiteral("search")}) != 1)
        return cli.usageError(
            QCoreApplication::translate("CmdLookup", "give either --release ID or --search"));
    // Refused rather than ignored, so runSearch need not look at these options.
    if (search &&
        cli.options().countSet({QStringLiteral("no-cover"), QStringLiteral("replace-cover"),
                                QStringLiteral("dry-run")}) > 0)
        return cli.usageError(QCoreApplication::translate(
            "CmdLookup", "--search writes nothing; it takes no cover or "
                         "--dry-run options"));
    if (!search && cli.options().countSet({QStringLiteral("artist"), QStringLiteral("album")}) > 0)
        return cli.usageError(
            QCoreApplication::translate("CmdLookup", "--artist and --album go with --search"));
    if (cli.options().isSet(QStringLiteral("no-cover")) &&
        cli.options().isSet(QStringLiteral("replace-cover")))
        return cli.usageError(QCoreApplication::translate(
            "CmdLookup", "give --no-cover or --replace-cover, not both"));
    // A search may come without files, as its options can name the terms; runSearch checks that
    // there is at least one.
    if (!search && cli.options().paths().isEmpty())
        return cli.usageError(
            QCoreApplication::translate("CmdLookup", "give the files of the release"));
    LookupServices services;
    if (!lookupServices(cli, &services))
        return kExitUsage;
    // Ctrl-C stops a request or a wait for the service; nothing is written by then.
    CancelFlag stop;
    // The flag is declared before the guard and the client that use it, so it is destroyed after
    // both. The guard lasts to the end of the function and covers the requests of either mode.
    const InterruptGuard interrupt(stop);
    LookupTiming timing;
    // The client's notices go out through the batch's notifier; cli is captured by reference and
    // outlives the client.
    timing.notice = [&cli](const QString& text) { cli.notifier().message(text); };
    timing.cancel = &stop;
    LookupClient client(services, timing);
    return search ? runSearch(cli, client) : runRelease(cli, client);
}

} // namespace

// The usage text is written by hand, so an option added in runLookup does not show up here by
// itself.
QUORVEL_CLI_COMMAND(lookup, "lookup",
                    "lookup --release ID|--search [--artist A] [--album B] [--server URL] "
                    "[--cover-server URL] [--no-cover|--replace-cover] [--dry-run] PATH...",
                    runLookup)
