// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lookup/LookupJob.h"

#include "core/batch/BatchRefresh.h"
#include "core/lookup/ReleaseJson.h"
#include "core/lookup/SearchTerms.h"
#include "core/tags/FolderLoader.h"
#include "core/tags/Id3v2Access.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"
#include "support/ReleaseFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace lookupfixtures;

// Three untagged files of one folder, loaded as the window lists them.
struct LoadedFolder {
    fixtures::TempDir dir;
    TrackStore store;

    LoadedFolder() {
        for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
            fixtures::writeFile(dir.file(name), fixtures::mpegFrames(3));
        loadTracks(store, dir.path(), LoadOptions{});
    }

    // Runs the job on every row of the ID3v2 list and returns one line for each file, in the order
    // a, b, c: its plan, or "failed". A failing file does not end the run, so the lines after it
    // are still filled.
    QStringList run(const BatchJob& job) {
        QStringList lines;
        BatchHooks hooks;
        hooks.refresh = refreshFileRecords;
        hooks.fileDone = [&](const BatchFileReport& report) {
            lines.append(report.status.isOk() ? report.plan : QStringLiteral("failed"));
        };
        runBatch(store, TrackList::Id3v2, allRows(store, TrackList::Id3v2), job, hooks);
        return lines;
    }
};

// The tracks the user chose take the place of the matching; a file given none stays alone.
TEST(LookupJob, WritesTheTracksTheUserChose) {
    LoadedFolder folder;
    LookupApply apply{parseReleaseJson(releaseJson(), kReleaseId), std::nullopt, false, {}};
    // Places count from 0, medium first and then track, so {0, 2} is the third track of the first
    // medium. b.mp3 is left out on purpose.
    apply.chosen = QHash<QString, TrackPlace>{{folder.dir.file("a.mp3"), TrackPlace{0, 2}},
                                              {folder.dir.file("c.mp3"), TrackPlace{0, 0}}};
    // Starts at a value the test does not expect, so that Chosen below also proves the callback
    // was called.
    MatchMethod told = MatchMethod::None;
    const auto matched = [&](const TrackMatch& match, qsizetype) { told = match.method; };

    // The true asks for a dry run: plans are made and reported, but a.mp3 still has no tag
    // afterwards.
    const QStringList plans = folder.run(lookupJob(apply, true, matched));
    EXPECT_EQ(told, MatchMethod::Chosen);
    ASSERT_EQ(plans.size(), 3);
    EXPECT_TRUE(plans[0].startsWith("track 3 \"Long Way Home\": ")) << plans[0].toStdString();
    EXPECT_EQ(plans[1], "failed");
    EXPECT_EQ(readId3v2Record(folder.dir.file("a.mp3")).noTag, 1); // a dry run

    // The same choices, now written to the files.
    folder.run(lookupJob(apply, false));
    EXPECT_EQ(readId3v2Record(folder.dir.file("a.mp3")).title, "Long Way Home");
    EXPECT_EQ(readId3v2Record(folder.dir.file("c.mp3")).title, "Northern Light");
    // The file without a place must keep every byte, so its whole content is compared.
    EXPECT_EQ(fixtures::readFile(folder.dir.file("b.mp3")), fixtures::mpegFrames(3));

    // c.mp3 already has the place {0, 0}. Two files for one track make the whole job throw, where
    // a file without a place only fails by itself.
    apply.chosen->insert(folder.dir.file("b.mp3"), TrackPlace{0, 0});
    EXPECT_THROW(folder.run(lookupJob(apply, true)), std::invalid_argument);
}

// The search is filled from what most files name; a file without an ID3v2 tag speaks
// with its ID3v1.1 tag.
TEST(LookupSearchTerms, TakeWhatMostFilesName) {
    fixtures::TempDir dir;
    const auto tagged = [](const QString& artist, const QString& album) {
        return fixtures::id3v2Tag(
                   3, {fixtures::textFrame("TPE1", artist), fixtures::textFrame("TALB", album)}) +
               fixtures::mpegFrames(2);
    };
    fixtures::writeFile(dir.file("1.mp3"), tagged("Aurora Lane", "Polar Nights"));
    fixtures::writeFile(dir.file("2.mp3"), tagged("Bo Ek", "Polar Nights"));
    // This file has only the old tag at its end, and its artist decides the result below.
    fixtures::writeFile(dir.file("3.mp3"),
                        fixtures::mpegFrames(2) + fixtures::id3v1Tag({"t", "Bo Ek", "Other"}));
    fixtures::writeFile(dir.file("4.mp3"), tagged("", ""));
    TrackStore store;
    loadTracks(store, dir.path(), LoadOptions{});
    // Artist and album are counted separately. Bo Ek is named by files 2 and 3 against one for
    // Aurora Lane, and Polar Nights by files 1 and 2 against one for Other. Without the ID3v1.1
    // tag of file 3 the artists would tie at one each.
    const ReleaseSearchTerms terms = searchTermsOf(store, {0, 1, 2, 3});
    EXPECT_EQ(terms.artist, "Bo Ek");
    EXPECT_EQ(terms.album, "Polar Nights");
}

} // namespace
