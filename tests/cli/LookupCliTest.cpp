// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommand.h"
#include "core/batch/UndoJournal.h"
#include "core/tags/Id3v2Access.h"
#include "support/CliCapture.h"
#include "support/Fixtures.h"
#include "support/FolderSnapshot.h"
#include "support/Id3v2Fixtures.h"
#include "support/LocalHttpServer.h"
#include "support/ReleaseFixtures.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace lookupfixtures;

// Gives the lookup command prepared release, search and cover answers from a local HTTP server and
// checks the tags it writes, the text it prints and the requests it sends. SetUp makes three
// files, moves the undo journal into the temporary folder and registers the usual answers. A test
// replaces single answers through m_server.on, calls run and reads the files back. Folder
// snapshots taken before a run show whether it changed nothing or was undone in full.
const QByteArray kReleasePath = "/ws/2/release/" + kReleaseId.toLatin1();
const QByteArray kCoverPath = "/release/" + kReleaseId.toLatin1() + "/front";

// An album's files as a ripper left them: track numbers, titles of its own, one file of
// ID3v2.4 and one with an ID3v1.1 tag behind the audio; a journal of the test's own and
// the test's server in place of both services.
class LookupCli : public ::testing::Test {
protected:
    // AFailedLookupWritesNothing calls this again for each case, so it has to work on a folder
    // that already exists, write the same bytes each time and put the usual answers back.
    void SetUp() override {
        QDir().mkpath(music());
        setUndoJournalFolder(m_dir.file(QStringLiteral("journal")));
        for (int n = 1; n <= 3; ++n)
            addFile(n, QString::number(n));
        m_server.on(kReleasePath, {{200, releaseJson(), {}, false, false}});
        // The cover comes by way of a redirect to a second path, so fetching it takes two
        // requests.
        m_server.on(kCoverPath, {{307, "", {{"Location", "/img/front.jpg"}}, false, false}});
        m_server.on("/img/front.jpg", {{200, fixtures::fakeJpeg(), {}, false, false}});
    }
    // The journal folder is set through a free function and not held by the fixture, so without
    // this it would go on pointing into this test's temporary folder when later tests run.
    void TearDown() override { setUndoJournalFolder(QString()); }

    QString music() const { return m_dir.file(QStringLiteral("music")); }
    // Made for one digit: 2 gives 02.mp3, but 10 would give 010.mp3.
    QString file(int n) const { return music() + QStringLiteral("/0%1.mp3").arg(n); }

    // n picks the file name, the title and the kind of tag, while track is what the file claims to
    // be. They differ where a test wants a file that matches nothing.
    void addFile(int n, const QString& track) {
        // The track number is what pairs a file with a track of the release. The genre is there to
        // be kept: after a release is applied it must still read Ambient.
        const QList<fixtures::RawFrame> frames = {
            fixtures::textFrame("TIT2", QStringLiteral("Track %1").arg(n)),
            fixtures::textFrame("TRCK", track),
            fixtures::textFrame("TCON", "Ambient"),
        };
        QByteArray bytes =
            fixtures::id3v2Tag(n == 2 ? 4 : 3, frames, n == 1 ? 0 : 256) + fixtures::mpegFrames(4);
        // With the 4 frames of 417 bytes before it, this 128-byte tag makes up the last 1796 bytes
        // of file 3, which the first test expects to find unchanged after the write.
        if (n == 3)
            bytes += fixtures::id3v1Tag({"Track 3", "Someone", "Album", "2001", "", 3, 12});
        fixtures::writeFile(file(n), bytes);
    }

    // The test's own addresses and settings come first, so that the arguments can override.
    CliResult run(const QStringList& args, bool withPaths = true) const {
        QStringList all{QStringLiteral("lookup"),
                        QStringLiteral("--server"),
                        m_server.base().toString(),
                        QStringLiteral("--cover-server"),
                        m_server.base().toString(),
                        QStringLiteral("--settings"),
                        m_dir.file(QStringLiteral("brl.ini"))};
        all += args;
        // A search that names its artist and album needs no files, so it can leave the folder out.
        if (withPaths)
            all << music();
        return runCliCaptured(all);
    }

    fixtures::TempDir m_dir;
    LocalHttpServer m_server;
};

TEST_F(LookupCli, AppliesAReleaseAsOneBatchThatUndoPutsBackByteForByte) {
    const FolderSnapshot original = snapshotFolder(music());
    const CliResult r = run({"--release", kReleaseId});
    ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("Release: Aurora Lane - Polar Nights (2019-03-01), 3 tracks\n"))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("OK " + file(2) + "\n"));
    EXPECT_TRUE(r.err.contains("Matched 3 of 3 files by disc and track numbers."));
    for (int n = 1; n <= 3; ++n) {
        const Id3v2Record rec = readId3v2Record(file(n));
        EXPECT_EQ(rec.title, trackTitle(1, n));
        EXPECT_EQ(rec.album, "Polar Nights");
        // The file said only "2", for example; the release adds the total and makes it "2/3".
        EXPECT_EQ(rec.track, QStringLiteral("%1/3").arg(n));
        EXPECT_EQ(rec.genre, "Ambient");
        // 3 is the ID3v2 picture type of the front cover.
        EXPECT_EQ(readId3v2Picture(file(n), 3)->data, fixtures::fakeJpeg());
    }
    EXPECT_EQ(readId3v2Record(file(2)).artist, "Aurora Lane feat. Bo Ek");
    // File 2 has an ID3v2.4 tag, where the date may be given in full. File 1 has ID3v2.3, whose
    // year field holds four digits, so the same release date is cut to 2019.
    EXPECT_EQ(readId3v2Record(file(2)).year, "2019-03-01");
    EXPECT_EQ(readId3v2Record(file(1)).year, "2019");
    // The ID3v1.1 tag and the audio behind the ID3v2 tag are as they were.
    EXPECT_TRUE(
        fixtures::readFile(file(3)).endsWith(original.value("03.mp3").right(128 + 4 * 417)));

    // No path is given: the batch is found through the journal folder set in SetUp. One undo has
    // to restore all three files, which it could not if each had been written as a batch of its
    // own.
    const CliResult undo = runCliCaptured({"undo"});
    EXPECT_EQ(undo.code, kExitOk) << undo.err.toStdString();
    EXPECT_EQ(snapshotFolder(music()), original);
}

TEST_F(LookupCli, DryRunShowsEachFilesTrackAndChangesNothing) {
    const FolderSnapshot original = snapshotFolder(music());
    const CliResult r = run({"--release", kReleaseId, "--dry-run", "--no-cover"});
    EXPECT_EQ(r.code, kExitOk) << r.err.toStdString();
    // Track 2 is the one to look at because its artist differs from the album artist, so a mix-up
    // of the two would show.
    EXPECT_TRUE(r.out.contains(file(2) + " -> track 2 \"Ice Harbour\": title \"Ice Harbour\", "
                                         "artist \"Aurora Lane feat. Bo Ek\", album \"Polar "
                                         "Nights\", album artist \"Aurora Lane\", track "
                                         "\"2/3\", date \"2019-03-01\"\n"))
        << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("front cover"));
    EXPECT_EQ(snapshotFolder(music()), original);
    // --no-cover asks the archive nothing.
    for (const HttpTestRequest& request : m_server.requests())
        EXPECT_FALSE(request.target.contains("front"));
}

TEST_F(LookupCli, AReleaseWithoutACoverIsAppliedWithoutOne) {
    // This takes the place of the redirect that SetUp registered for the same path. A 404 means
    // there is no cover and the tags are still written, whereas the 502 in a later test stops the
    // whole run.
    m_server.on(kCoverPath, {{404, "", {}, false, false}});
    const CliResult r = run({"--release", kReleaseId});
    EXPECT_EQ(r.code, kExitOk) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("The Cover Art Archive has no front cover of this release"));
    EXPECT_EQ(readId3v2Record(file(1)).title, "Northern Light");
    EXPECT_EQ(readId3v2Picture(file(1), 3), std::nullopt);
}

TEST_F(LookupCli, AFileThatMatchesNoTrackIsLeftAloneAndSaidSo) {
    // The release has three tracks, so the track number 9 has no partner.
    addFile(4, QStringLiteral("9"));
    const QByteArray leftOver = fixtures::readFile(file(4));
    const CliResult r = run({"--release", kReleaseId, "--no-cover"});
    // One file left over is enough for the failure code, although the three that match are still
    // written, as the title of file 1 shows below.
    EXPECT_EQ(r.code, kExitFailures);
    EXPECT_TRUE(r.out.contains("No track of the release matches this file; it was left alone."))
        << r.out.toStdString();
    EXPECT_TRUE(r.err.contains("Matched 3 of 4 files"));
    EXPECT_EQ(fixtures::readFile(file(4)), leftOver);
    EXPECT_EQ(readId3v2Record(file(1)).title, "Northern Light");
}

TEST_F(LookupCli, AFailedLookupWritesNothing) {
    struct Case {
        const char* name;
        QByteArray path;
        HttpTestReply reply;
        const char* message;
    };
    // In the second case the release is cut after 300 characters and no longer parses. In the
    // third the release itself arrives well and only the cover fails, so the cover has to be
    // fetched before the first file is written.
    const Case cases[] = {
        {"service error", kReleasePath, {500, "", {}, false, false}, "HTTP status 500"},
        {"broken answer",
         kReleasePath,
         {200, releaseJson().left(300), {}, false, false},
         "not valid JSON"},
        {"cover service error",
         kCoverPath,
         {502, "", {}, false, false},
         "Cover Art Archive answered with HTTP status 502. --no-cover applies the release "
         "without its cover."},
    };
    const FolderSnapshot original = snapshotFolder(music());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the answer of the case before would stay registered: the 500 for the
        // release would hide the failing cover.
        SetUp();
        m_server.on(c.path, {c.reply});
        const CliResult r = run({"--release", kReleaseId});
        EXPECT_EQ(r.code, kExitFailures);
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("Nothing was written."));
        EXPECT_EQ(snapshotFolder(music()), original);
    }
}

TEST_F(LookupCli, SearchesForTheFilesAlbumAndPrintsTheCandidates) {
    m_server.on("/ws/2/release", {{200, searchJson(), {}, false, false}});
    const CliResult r =
        run({"--search", "--artist", "Aurora Lane", "--album", "Polar Nights"}, false);
    EXPECT_EQ(r.code, kExitOk) << r.err.toStdString();
    // The number in front is padded to three places, so " 87" below lines up with "100". A release
    // without a date shows four dashes in its place.
    EXPECT_TRUE(r.out.contains("100  " + kReleaseId +
                               "  Aurora Lane - Polar Nights  2019-03-01  3 tracks\n"))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(" 87  " + fixtureId(4, 1) +
                               "  Aurora Lane - Polar Nights (Live)  ----  12 tracks\n"));
    EXPECT_TRUE(r.out.endsWith("2 releases found for artist:\"Aurora Lane\" AND "
                               "release:\"Polar Nights\"\n"));

    // Without --artist the files' own artist is asked for; these files name none.
    const CliResult fromTags = run({"--search", "--album", "Polar Nights"});
    EXPECT_EQ(fromTags.code, kExitOk) << fromTags.err.toStdString();
    // Decoded, the query is release:"Polar Nights" with no artist term. The artist Someone in the
    // ID3v1 tag of file 3 is therefore not used for the search.
    EXPECT_EQ(m_server.requests().back().target,
              "/ws/2/release?query=release%3A%22Polar%20Nights%22&limit=25&fmt=json");
}

TEST_F(LookupCli, TakesTheAddressesAndTheContactFromTheSettings) {
    const QString ini = m_dir.file(QStringLiteral("own.ini"));
    const QByteArray base = m_server.base().toString().toUtf8();
    // The release address has a path and a slash at its end, the cover address has neither. The
    // path must stay in front of /ws/2, as in /mirror/ws/2/release/, without a doubled slash.
    fixtures::writeFile(ini, "[Preferences]\nmusicbrainzserver=" + base +
                                 "/mirror/\ncoverartserver=" + base +
                                 "\nlookupcontact=me@example.org\n");
    m_server.on("/mirror" + kReleasePath, {{200, releaseJson(), {}, false, false}});
    // run() is passed over here because it gives --server and --cover-server itself, and the
    // addresses must come from the settings file.
    const CliResult r =
        runCliCaptured({"lookup", "--release", kReleaseId, "--settings", ini, music()});
    EXPECT_EQ(r.code, kExitOk) << r.err.toStdString();
    ASSERT_EQ(m_server.requests().size(), 3); // the release, the cover and its redirect
    EXPECT_TRUE(m_server.requests()[0].target.startsWith("/mirror/ws/2/release/"));
    EXPECT_EQ(m_server.requests()[0].userAgent, "Quorvel/" QUORVEL_VERSION " ( me@example.org )");
    EXPECT_TRUE(m_server.requests()[1].target.startsWith(kCoverPath));
}

TEST_F(LookupCli, RefusesAWrongCommandLineBeforeAnyRequest) {
    // The cases are an id of the wrong form, pairs of options that exclude each other, and an
    // address that is not HTTP. The ftp address follows the --server that run() puts first, and so
    // overrides it.
    for (const QStringList& args : QList<QStringList>{
             {"--release", "not-an-id"},
             {"--release", kReleaseId, "--search"},
             {"--search", "--dry-run"},
             {"--release", kReleaseId, "--artist", "A"},
             {"--release", kReleaseId, "--no-cover", "--replace-cover"},
             {"--release", kReleaseId, "--server", "ftp://127.0.0.1/"},
         }) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(run(args).code, kExitUsage);
    }
    // Checked once after the loop, this covers all the cases, since the server keeps its list of
    // requests.
    EXPECT_TRUE(m_server.requests().isEmpty());
}

} // namespace
