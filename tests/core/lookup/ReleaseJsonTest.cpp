// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lookup/ReleaseJson.h"

#include "core/lookup/LookupError.h"
#include "support/ReleaseFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace lookupfixtures;

// A new, usable release on each call, with three tracks on its first medium, so that a test can
// change its copy freely.
QJsonObject fixtureRelease() {
    return QJsonDocument::fromJson(releaseJson()).object();
}

// Changes the first track of the first medium.
std::function<void(QJsonObject&)> onFirstTrack(std::function<void(QJsonObject&)> change) {
    // Qt's toArray() and toObject() return copies, so the changed track must be put back into its
    // list, the list into its medium, and so on up to the release. Leaving out one of these steps
    // would lose the change without an error. The change is captured by value because the returned
    // function outlives the parameter.
    return [change](QJsonObject& release) {
        QJsonArray media = release["media"].toArray();
        QJsonObject medium = media[0].toObject();
        QJsonArray tracks = medium["tracks"].toArray();
        QJsonObject track = tracks[0].toObject();
        change(track);
        tracks[0] = track;
        medium["tracks"] = tracks;
        media[0] = medium;
        release["media"] = media;
    };
}

// One change that spoils an otherwise usable release, and a part of the message that must name it.
struct BrokenCase {
    const char* name;
    std::function<void(QJsonObject&)> change;
    const char* message;
};

// Gives the reason for the refusal, or an empty string if the JSON was accepted, which then fails
// the checks on the message.
QString failureOf(const QByteArray& json) {
    try {
        parseReleaseJson(json, kReleaseId);
    } catch (const LookupError& e) {
        return e.m_reason;
    }
    return QString();
}

TEST(ReleaseJson, RefusesAReleaseItCannotUse) {
    // Each case breaks one thing, so the message can only come from that. In "position twice" the
    // first track takes position 2, which the second track already has. A part that was removed,
    // such as the recording, is reported as not being an object.
    const BrokenCase cases[] = {
        {"other release", [](QJsonObject& r) { r["id"] = fixtureId(4, 1); },
         "it is the release 00000004"},
        {"no title", [](QJsonObject& r) { r.remove("title"); }, "has no \"title\""},
        {"no credit", [](QJsonObject& r) { r.remove("artist-credit"); }, "no artist credit"},
        {"empty credit", [](QJsonObject& r) { r["artist-credit"] = QJsonArray(); },
         "empty artist credit"},
        {"no release group", [](QJsonObject& r) { r.remove("release-group"); },
         "release group is not an object"},
        {"no media", [](QJsonObject& r) { r.remove("media"); }, "has no \"media\" list"},
        {"tracks missing",
         [](QJsonObject& r) {
             QJsonArray media = r["media"].toArray();
             QJsonObject medium = media[0].toObject();
             // The count says 4 while the list still has 3 tracks, which must be refused as an
             // incomplete medium.
             medium["track-count"] = 4;
             media[0] = medium;
             r["media"] = media;
         },
         "counts 4 tracks but lists 3"},
        {"bad track id", onFirstTrack([](QJsonObject& t) { t["id"] = "../../etc"; }),
         "which is no MusicBrainz id"},
        {"no recording", onFirstTrack([](QJsonObject& t) { t.remove("recording"); }),
         "recording is not an object"},
        {"length a text", onFirstTrack([](QJsonObject& t) { t["length"] = "3:20"; }),
         "length that is not a number"},
        {"position twice", onFirstTrack([](QJsonObject& t) { t["position"] = 2; }),
         "lists track 2 twice"},
        {"title a number", onFirstTrack([](QJsonObject& t) { t["title"] = 7; }),
         "\"title\" that is not a text"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that the changes do not add up.
        QJsonObject release = fixtureRelease();
        c.change(release);
        const QString failure = failureOf(QJsonDocument(release).toJson());
        // These refusals share one opening, and the part that differs is checked next.
        EXPECT_TRUE(failure.startsWith("The MusicBrainz answer is not usable: "))
            << failure.toStdString();
        EXPECT_TRUE(failure.contains(QLatin1String(c.message))) << failure.toStdString();
    }
    // Valid JSON of the wrong kind, a list, is told apart from the text below that is cut after
    // 200 bytes and cannot be parsed at all.
    EXPECT_TRUE(failureOf("[1, 2]").contains("not a JSON object"));
    EXPECT_TRUE(failureOf(releaseJson().left(200)).contains("not valid JSON"));
}

// The counterpart of the refusals above: gaps that are accepted, and the values that fill them.
TEST(ReleaseJson, TakesMissingPartsFromWhatTheServiceLeavesOut) {
    QJsonObject release = fixtureRelease();
    release.remove("date");
    // A track without a credit still gets an artist, here the same text as the release's. A null
    // length becomes -1, while a length given as text is refused, and a blank title gives way to
    // the recording's title.
    onFirstTrack([](QJsonObject& t) {
        t.remove("artist-credit");
        t["length"] = QJsonValue::Null;
        t["title"] = "";
    })(release);
    const Release parsed = parseReleaseJson(QJsonDocument(release).toJson(), kReleaseId);
    EXPECT_EQ(parsed.date, QString());
    const ReleaseTrack& first = parsed.media[0].tracks[0];
    EXPECT_EQ(first.title, "Northern Light"); // the recording's
    EXPECT_EQ(first.artist.text, "Aurora Lane");
    EXPECT_EQ(first.lengthMs, -1);

    // A hidden track in the pregap is counted but not listed among the tracks.
    QJsonObject pregap = fixtureRelease();
    QJsonArray media = pregap["media"].toArray();
    QJsonObject medium = media[0].toObject();
    // The same count of 4 over 3 listed tracks is refused above. Here the pregap entry makes up
    // the difference, 3 + 1 = 4, and trackCount() still gives 3.
    medium["track-count"] = 4;
    medium["pregap"] = QJsonObject{{"id", fixtureId(2, 100)}, {"position", 0}, {"number", "0"}};
    media[0] = medium;
    pregap["media"] = media;
    EXPECT_EQ(parseReleaseJson(QJsonDocument(pregap).toJson(), kReleaseId).trackCount(), 3);

    QJsonObject search = QJsonDocument::fromJson(searchJson()).object();
    // A search answer without its "releases" list is an error; it is not read as a search that
    // found nothing.
    search.remove("releases");
    EXPECT_THROW(parseReleaseSearchJson(QJsonDocument(search).toJson()), LookupError);
}

} // namespace
