// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lookup/LookupClient.h"

#include "core/base/Progress.h"
#include "core/lookup/HttpGet.h"
#include "core/lookup/LookupError.h"
#include "support/Id3v2Fixtures.h"
#include "support/LocalHttpServer.h"
#include "support/ReleaseFixtures.h"

#include <QDateTime>
#include <QTimeZone>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace lookupfixtures;

// Paths without a query string: the server is told to answer these, while the targets it records
// carry the query as well.
const QByteArray kReleasePath = "/ws/2/release/" + kReleaseId.toLatin1();
const QByteArray kCoverPath = "/release/" + kReleaseId.toLatin1() + "/front";

// A client of the test's server whose clock stands still unless it waits, so that the
// spacing it keeps shows as the waits it asks for, and nothing sleeps.
class LookupClientTest : public ::testing::Test {
protected:
    // The client is built on the first call and kept for the rest of the test, so timeoutMs counts
    // only on that first call; later calls return the same client with its cache and its request
    // spacing. Both service addresses point at the one local server, so release and cover requests
    // land in the same m_server.requests() list.
    LookupClient& client(qint64 timeoutMs = 30000) {
        if (!m_client) {
            LookupServices services{m_server.base(), m_server.base(),
                                    QStringLiteral("tests@quorvel.example")};
            LookupTiming timing;
            timing.timeoutMs = timeoutMs;
            timing.clockMs = [this] { return m_now; };
            // The wait moves the clock forward by what was asked. If it only recorded the wait,
            // the client would still read the old time afterwards, and the spacing would ask for
            // more waits than the tests expect.
            timing.waitMs = [this](qint64 ms) {
                m_waits.append(ms);
                m_now += ms;
            };
            timing.notice = [this](const QString& text) { m_notices.append(text); };
            m_client = std::make_unique<LookupClient>(services, timing);
        }
        return *m_client;
    }

    // Gives the reason of the LookupError that the call throws, or an empty string when it throws
    // nothing. An exception of another type passes through and fails the test.
    QString failureOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const LookupError& e) {
            return e.m_reason;
        }
        return QString();
    }

    LocalHttpServer m_server;
    std::unique_ptr<LookupClient> m_client;
    // The client's time in milliseconds. It moves only when the client waits or a test adds to it.
    qint64 m_now = 0;
    QList<qint64> m_waits;
    QStringList m_notices;
};

TEST_F(LookupClientTest, LooksUpAReleaseWithTheDocumentedRequest) {
    // The path gets a list of replies, each with a status, a body, headers and two flags. The
    // first flag keeps the server from answering, the second breaks the answer off partway.
    m_server.on(kReleasePath, {{200, releaseJson(2), {}, false, false}});
    const Release release = client().release(kReleaseId);

    EXPECT_EQ(release.id, kReleaseId);
    EXPECT_EQ(release.title, "Polar Nights");
    EXPECT_EQ(release.date, "2019-03-01");
    EXPECT_EQ(release.releaseGroupId, kReleaseGroupId);
    EXPECT_EQ(release.artist.text, "Aurora Lane");
    ASSERT_EQ(release.media.size(), 2);
    // Three tracks on the first medium and two on the second.
    EXPECT_EQ(release.trackCount(), 5);
    // The list counts from 0 and the fixture ids from 1, so tracks[1] of media[0] is trackId(1,
    // 2). This track has an artist credit of its own with two artists, which must not be replaced
    // by the release's single artist.
    const ReleaseTrack& featured = release.media[0].tracks[1];
    EXPECT_EQ(featured.title, "Ice Harbour");
    EXPECT_EQ(featured.artist.text, "Aurora Lane feat. Bo Ek");
    EXPECT_EQ(featured.artist.artistIds, QStringList({artistId(1), artistId(2)}));
    EXPECT_EQ(featured.id, trackId(1, 2));
    EXPECT_EQ(featured.recordingId, recordingId(1, 2));
    EXPECT_EQ(featured.lengthMs, 241400);
    EXPECT_EQ(release.media[1].position, 2);

    // The second ask comes from the session's cache.
    client().release(kReleaseId);
    // One request after two calls proves the cache. It is an ASSERT because the next lines index
    // the list.
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(m_server.requests()[0].target,
              kReleasePath + "?inc=recordings+artist-credits+release-groups&fmt=json");
    EXPECT_EQ(m_server.requests()[0].userAgent,
              "Quorvel/" QUORVEL_VERSION " ( tests@quorvel.example )");
}

TEST_F(LookupClientTest, SearchesByArtistAndAlbumOneRequestASecond) {
    m_server.on("/ws/2/release", {{200, searchJson(), {}, false, false}});
    const QList<ReleaseCandidate> found = client().searchReleases("Aurora \"AL\" Lane", "A+B & C");
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].id, kReleaseId);
    EXPECT_EQ(found[0].score, 100);
    EXPECT_EQ(found[0].artist, "Aurora Lane");
    EXPECT_EQ(found[0].trackCount, 3);
    EXPECT_EQ(found[1].date, QString());

    m_server.on(kReleasePath, {{200, releaseJson(), {}, false, false}});
    // The search went out at time 0, so the lookup comes at 250 ms, too early for one request a
    // second.
    m_now += 250;
    client().release(kReleaseId);
    ASSERT_EQ(m_server.requests().size(), 2);
    // Quotes escaped inside the phrases, "+" and "&" sent as data, not as separators.
    EXPECT_EQ(m_server.requests()[0].target,
              "/ws/2/release?query=artist%3A%22Aurora%20%5C%22AL%5C%22%20Lane%22%20AND%20"
              "release%3A%22A%2BB%20%26%20C%22&limit=25&fmt=json");
    // 1000 ms of spacing less the 250 ms already gone leaves one wait of 750 ms; the first request
    // needs none.
    EXPECT_EQ(m_waits, QList<qint64>({750}));
}

TEST_F(LookupClientTest, RetriesABusyServiceAfterItsWaitAtMostThreeTimes) {
    const HttpTestReply busy{503, "busy", {{"Retry-After", "2"}}, false, false};
    // Replies are served in order, one for each request: two busy answers, then the release.
    m_server.on(kReleasePath, {busy, busy, {200, releaseJson(), {}, false, false}});
    EXPECT_EQ(client().release(kReleaseId).title, "Polar Nights");
    EXPECT_EQ(m_server.requests().size(), 3);
    // Each retry waits as asked; the spacing is kept by then.
    EXPECT_EQ(m_waits, QList<qint64>({2000, 2000}));
    // One notice for each wait, so the same text appears twice.
    EXPECT_EQ(m_notices, QStringList(2, "MusicBrainz is busy; asking again in 2 seconds."));

    // Another id is needed here, since kReleaseId would now come from the cache without a request.
    const QString otherId = fixtureId(4, 1);
    // The last reply of a list repeats, so this one entry keeps the service busy for every
    // attempt.
    m_server.on("/ws/2/release/" + otherId.toLatin1(), {busy});
    const QString failure = failureOf([&] { client().release(otherId); });
    EXPECT_TRUE(failure.contains("busy")) << failure.toStdString();
    // Three requests from the first lookup, then one attempt and three retries for this one.
    EXPECT_EQ(m_server.requests().size(), 3 + 4);
}

TEST_F(LookupClientTest, FetchesTheFrontCoverThroughRedirects) {
    const QByteArray jpeg = fixtures::fakeJpeg();
    // The first redirect gives a path relative to the server and the second a full address, so
    // both forms of Location are followed.
    m_server.on(kCoverPath, {{307, "", {{"Location", "/files/mbid-front.jpg"}}, false, false}});
    m_server.on("/files/mbid-front.jpg",
                {{302,
                  "",
                  {{"Location", m_server.base().toString().toLatin1() + "/img/1.jpg"}},
                  false,
                  false}});
    m_server.on("/img/1.jpg", {{200, jpeg, {{"Content-Type", "image/jpeg"}}, false, false}});
    EXPECT_EQ(client().frontCover(kReleaseId), std::optional<QByteArray>(jpeg));
    // The cover path and its two redirect targets make three requests. The clock stands still
    // throughout, so spacing between them would have shown up in m_waits.
    EXPECT_EQ(m_server.requests().size(), 3);
    EXPECT_EQ(m_server.requests().back().userAgent, client().userAgent());
    EXPECT_TRUE(m_waits.isEmpty()); // the archive is not MusicBrainz

    const QString bare = fixtureId(4, 2);
    // A missing cover is an ordinary result, whereas a 404 for a release is an error, as the
    // "unknown release" case below shows.
    EXPECT_EQ(client().frontCover(bare), std::nullopt); // 404: the archive has none
}

// Every answer the lookup cannot use fails with a message of its own.
TEST_F(LookupClientTest, RefusesAnswersItCannotUse) {
    // One unusable answer: the reply served at path, the call that meets it, and a part of the
    // message it must give. The call takes the client as a parameter because each case gets a new
    // one.
    struct Case {
        const char* name;
        QByteArray path;
        HttpTestReply reply;
        std::function<void(LookupClient&)> call;
        const char* message;
    };
    const QString id = kReleaseId;
    const auto lookup = [id](LookupClient& c) { c.release(id); };
    const auto cover = [id](LookupClient& c) { c.frontCover(id); };
    // Some messages depend on details of the reply. The 400 case appends the JSON "error" text to
    // the status, and as that text ends in a full stop of its own, the message ends in two. The
    // too large body is 5 MiB of blanks against a limit of 4 MiB. The redirect loop points the
    // cover path at itself until the limit of 5 is passed. A Retry-After of 3600 seconds is
    // refused with an error.
    const Case cases[] = {
        {"not JSON",
         kReleasePath,
         {200, "<html>Maintenance</html>", {}, false, false},
         lookup,
         "not valid JSON"},
        {"cut off", kReleasePath, {200, releaseJson(), {}, false, true}, lookup, "broke off"},
        {"server error", kReleasePath, {500, "oops", {}, false, false}, lookup, "HTTP status 500."},
        {"refused request",
         kReleasePath,
         {400, "{\"error\": \"Invalid mbid.\", \"help\": \"...\"}", {}, false, false},
         lookup,
         "HTTP status 400: Invalid mbid.."},
        {"unknown release", kReleasePath, {404, "{}", {}, false, false}, lookup, "has no release"},
        {"too large",
         kReleasePath,
         {200, QByteArray(5 << 20, ' '), {}, false, false},
         lookup,
         "larger than 4 MiB"},
        {"redirect to another scheme",
         kCoverPath,
         {307, "", {{"Location", "file:///etc/passwd"}}, false, false},
         cover,
         "no http or https address"},
        {"redirect loop",
         kCoverPath,
         {302, "", {{"Location", kCoverPath}}, false, false},
         cover,
         "more than 5 times"},
        {"cover no image",
         kCoverPath,
         {200, "GIF89a....", {}, false, false},
         cover,
         "no JPEG or PNG"},
        {"long wait asked",
         kReleasePath,
         {503, "", {{"Retry-After", "3600"}}, false, false},
         lookup,
         "asks to wait 3600 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new client for each case, so that no cache or spacing carries over from the one
        // before; client() builds it again below.
        m_client.reset();
        // Most cases share kReleasePath, so this relies on on() replacing the replies set earlier
        // for the same path.
        m_server.on(c.path, {c.reply});
        const QString failure = failureOf([&] { c.call(client()); });
        EXPECT_FALSE(failure.isEmpty());
        EXPECT_TRUE(failure.contains(QLatin1String(c.message))) << failure.toStdString();
    }
}

TEST_F(LookupClientTest, GivesUpOnASlowOrMissingServer) {
    m_server.on(kReleasePath, {{200, "", {}, true, false}});
    // This must be the first call of client() in the test, or the 150 ms would be ignored. The
    // fixture's clock stands still meanwhile, so this limit passes in real time.
    const QString slow = failureOf([&] { client(150).release(kReleaseId); });
    EXPECT_TRUE(slow.contains("did not answer within 0.15 seconds")) << slow.toStdString();

    // This server lives only long enough to yield an address where nothing listens any more. It is
    // created with new so that it can be gone before the client asks; its address has to be read
    // first.
    LocalHttpServer* gone = new LocalHttpServer;
    const QUrl address = gone->base();
    delete gone;
    LookupClient nowhere(LookupServices{address, address, QString()});
    const QString missing = failureOf([&] { nowhere.release(kReleaseId); });
    EXPECT_TRUE(missing.contains("could not be reached")) << missing.toStdString();
}

// A stop ends a request the server never answers, and a wait for a busy service.
TEST_F(LookupClientTest, StopsWhenAsked) {
    // The clients are given a pointer to this flag, so it is declared before them and outlives
    // both.
    CancelFlag stop;
    LookupTiming timing;
    timing.cancel = &stop;
    LookupClient stoppable(LookupServices{m_server.base(), m_server.base(), QString()}, timing);
    m_server.on(kReleasePath, {{200, "", {}, true, false}});
    // The timer fires only if this thread's event loop runs while release() waits for the reply.
    QTimer::singleShot(20, [&stop] { stop.cancel(); });
    EXPECT_EQ(failureOf([&] { stoppable.release(kReleaseId); }), "The lookup was stopped.");

    // The flag stays set until it is reset, and would otherwise stop the second client for the
    // wrong reason.
    stop.reset();
    // Stands in for a user who stops the lookup during the wait: it sets the flag and returns at
    // once.
    timing.waitMs = [&stop](qint64) { stop.cancel(); };
    LookupClient waiting(LookupServices{m_server.base(), m_server.base(), QString()}, timing);
    m_server.on(kReleasePath, {{503, "", {{"Retry-After", "5"}}, false, false}});
    const qsizetype before = m_server.requests().size();
    EXPECT_EQ(failureOf([&] { waiting.release(kReleaseId); }), "The lookup was stopped.");
    // Only the request that got the busy answer was sent; after the stopped wait there is no
    // retry.
    EXPECT_EQ(m_server.requests().size(), before + 1);
}

TEST(LookupClientParts, ReadsRetryAfterAndBuildsQueries) {
    // The second argument is the current time in milliseconds. A number of seconds does not depend
    // on it, while a date is turned into the time left until then: 10:00:05 less 10:00:00 gives
    // 5000.
    EXPECT_EQ(retryAfterMs("3", 0), 3000);
    EXPECT_EQ(retryAfterMs("", 0), std::nullopt);
    EXPECT_EQ(retryAfterMs("soon", 0), std::nullopt);
    const qint64 now =
        QDateTime(QDate(2027, 1, 2), QTime(10, 0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    EXPECT_EQ(retryAfterMs("Sat, 02 Jan 2027 10:00:05 GMT", now), 5000);
    // A blank artist drops its clause together with the joining AND. The album is trimmed, and its
    // single backslash is doubled inside the phrase.
    EXPECT_EQ(releaseSearchQuery("", " Polar \\ Nights "), "release:\"Polar \\\\ Nights\"");
    const QUrl https(QStringLiteral("https://coverartarchive.org/release/x/front"));
    // A redirect may stay on https or move up from http to https, but not down from https to http,
    // nor to a scheme other than these two.
    EXPECT_TRUE(isFollowableRedirect(https, QUrl("https://archive.org/download/x.jpg")));
    EXPECT_FALSE(isFollowableRedirect(https, QUrl("http://archive.org/download/x.jpg")));
    EXPECT_TRUE(isFollowableRedirect(QUrl("http://a/"), QUrl("https://b/")));
    EXPECT_FALSE(isFollowableRedirect(QUrl("http://a/"), QUrl("ftp://b/")));
    // With no contact given, the user agent names a default address in its place.
    LookupClient client(LookupServices{});
    EXPECT_EQ(client.userAgent(), "Quorvel/" QUORVEL_VERSION " ( https://quorvel.org/ )");
}

} // namespace
