// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/BatchRefresh.h"

#include "core/base/FileError.h"
#include "core/batch/ExportFile.h"
#include "core/tags/Id3v2SizeCheck.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Refreshes single rows of a TrackStore from disk, and turns its rows into export text or an
// export file. The tests fill the store by hand with appendFile() and call linkRecords() before
// they refresh or export anything. The refresh tests plant values that differ from the file on
// disk, so it shows which parts are reread and which are kept. The export tests need no audio
// file, since they look only at row order and at the outcomes that leave nothing written.
TEST(RefreshFileRecords, RereadsTagsSizeAndAudioPositionOnly) {
    fixtures::TempDir dir;
    const QString path = dir.file("a.mp3");
    fixtures::writeFile(path, fixtures::id3v2Tag(3, {fixtures::textFrame("TIT2", "New")}) +
                                  fixtures::mpegFrames(3) + fixtures::id3v1Tag({"Old v1"}));
    TrackStore store;
    MpegRecord mpeg;
    // Held in the store alone, so a refresh that replaced the whole MPEG record would lose it.
    mpeg.bitrate = QStringLiteral("kept");
    store.appendFile({"a.mp3", path}, {}, {}, mpeg);
    // This path is never written to disk, so refreshing row 1 has to fail.
    store.appendFile({"gone.mp3", dir.file("gone.mp3")}, {}, {}, mpeg);
    store.linkRecords();

    refreshFileRecords(store, 0);
    EXPECT_EQ(store.id3v2(0).title, QStringLiteral("New"));
    EXPECT_EQ(store.id3v1(0).title, QStringLiteral("Old v1"));
    EXPECT_EQ(store.id3v1(0).file, 0);
    EXPECT_EQ(store.id3v2(0).file, 0);
    EXPECT_EQ(store.mpeg(0).bitrate, QStringLiteral("kept"));
    EXPECT_NE(store.mpeg(0).headerPosition, QString());

    // The edited title must outlive the throw: a failed refresh leaves the listed record as it
    // was.
    store.id3v1(1).title = QStringLiteral("as listed");
    EXPECT_THROW(refreshFileRecords(store, 1), FileError);
    EXPECT_EQ(store.id3v1(1).title, QStringLiteral("as listed"));
}

TEST(RefreshFileRecords, KeepsTheWarningOfATagSizeThatRunsIntoTheAudio) {
    fixtures::TempDir dir;
    const QString path = dir.file("a.mp3");
    const QByteArray tag = fixtures::id3v2Tag(3, {fixtures::textFrame("TIT2", "T")}, 100);
    const QByteArray file = tag + fixtures::mpegFrames(3) + fixtures::id3v1Tag({"v1"});
    // The size is overstated by 500 bytes, which reach into the MPEG frames; the audio must still
    // be found at tag.size().
    fixtures::writeFile(path, fixtures::withDeclaredLength(file, tag.size() + 500));
    TrackStore store;
    store.appendFile({"a.mp3", path}, {}, {}, {});
    store.linkRecords();

    refreshFileRecords(store, 0);
    EXPECT_EQ(store.status(0).text(), "WARNING: " + id3v2SizeRunsOnText());
    EXPECT_EQ(store.mpeg(0).headerPosition, QStringLiteral("%1 bytes").arg(tag.size()));
    // With the right size back in the file, a second refresh has to clear the earlier warning.
    fixtures::writeFile(path, file);
    refreshFileRecords(store, 0);
    EXPECT_EQ(store.status(0).text(), QStringLiteral("OK"));
}

TEST(BuildExportText, RowsInListOrderWhateverOrderTheyCameIn) {
    TrackStore store;
    for (const char* name : {"b.mp3", "a.mp3"})
        store.appendFile({name, QStringLiteral("/m/") + name}, {}, {}, {});
    store.linkRecords();
    // Row 0 is b.mp3, appended first and never sorted, so rows {1, 0} still come out as b, then a.
    EXPECT_EQ(buildExportText(store, TrackList::Id3v1, {1, 0}, {0}),
              QStringLiteral("\"FileName\"\r\n\"b.mp3\"\r\n\"a.mp3\"\r\n"));
}

TEST(ExportRows, NothingSelectedOrNoColumnsWritesNothing) {
    fixtures::TempDir dir;
    TrackStore store;
    store.appendFile({"a.mp3", "/m/a.mp3"}, {}, {}, {});
    store.linkRecords();
    EXPECT_EQ(exportRows(store, TrackList::Id3v1, {}, {0}, dir.file("x.txt"), nullptr),
              ExportOutcome::NothingSelected);
    EXPECT_EQ(exportRows(store, TrackList::Id3v1, {0}, {}, dir.file("x.txt"), nullptr),
              ExportOutcome::NoColumns);
    // Rows and columns are both given here, which leaves the file name as the reason for refusal.
    EXPECT_EQ(exportRows(store, TrackList::Id3v1, {0}, {0}, dir.file("x.csv"), nullptr),
              ExportOutcome::NotTxt);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
