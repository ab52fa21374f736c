// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/BatchRefresh.h"
#include "core/batch/FolderCovers.h"
#include "core/tags/FolderLoader.h"
#include "support/Fixtures.h"
#include "support/FolderSnapshot.h"
#include "support/Id3v2Fixtures.h"

#include <gtest/gtest.h>

namespace {

// Two files of one folder, the first with a front cover, loaded as the window lists them.
struct CoverFolder {
    fixtures::TempDir dir;
    TrackStore store;

    explicit CoverFolder(const QByteArray& folderPicture) {
        fixtures::writeFile(
            dir.file("a.mp3"),
            fixtures::id3v2Tag(3, {fixtures::pictureFrame(3, fixtures::fakePng(), "image/png")}) +
                fixtures::mpegFrames(3));
        fixtures::writeFile(dir.file("b.mp3"), fixtures::mpegFrames(3));
        if (!folderPicture.isEmpty())
            fixtures::writeFile(dir.file("Front.JPG"), folderPicture);
        loadTracks(store, dir.path(), LoadOptions{});
    }

    // Each file's plan, or "failed: " and why.
    QStringList run(const BatchJob& job) {
        QStringList lines;
        BatchHooks hooks;
        hooks.refresh = refreshFileRecords;
        hooks.fileDone = [&](const BatchFileReport& report) {
            lines.append(report.status.isOk() ? report.plan
                                              : QStringLiteral("failed: ") + report.status.text());
        };
        runBatch(store, TrackList::Id3v2, allRows(store, TrackList::Id3v2), job, hooks);
        return lines;
    }
};

// A preview names the folder's picture and says which files lose the cover they have,
// and writes nothing.
TEST(FolderCoversDryRun, EmbedNamesThePictureAndWritesNothing) {
    CoverFolder folder(fixtures::fakeJpeg());
    const FolderSnapshot before = snapshotFolder(folder.dir.path());
    const QStringList plans = folder.run(coverFromFolderJob(true));
    EXPECT_EQ(plans, (QStringList{"front cover from Front.JPG (replacing the one it has)",
                                  "front cover from Front.JPG"}));
    EXPECT_EQ(snapshotFolder(folder.dir.path()), before);
}

TEST(FolderCoversDryRun, EmbedWithoutAPictureFailsAsTheRealRunWould) {
    CoverFolder folder({});
    const QStringList plans = folder.run(coverFromFolderJob(true));
    ASSERT_EQ(plans.size(), 2);
    EXPECT_TRUE(plans[0].startsWith("failed: ")) << plans[0].toStdString();
    EXPECT_TRUE(plans[0].contains("no cover picture")) << plans[0].toStdString();
}

// The picture's own kind names the file; an existing one leaves nothing to write.
TEST(FolderCoversDryRun, ExtractNamesTheFileAndWritesNothing) {
    CoverFolder folder({});
    const FolderSnapshot before = snapshotFolder(folder.dir.path());
    EXPECT_EQ(folder.run(extractCoverJob(true)).value(0), "cover.png from its front cover");
    EXPECT_EQ(snapshotFolder(folder.dir.path()), before);

    fixtures::writeFile(folder.dir.file("cover.png"), "mine");
    EXPECT_EQ(folder.run(extractCoverJob(true)).value(0), "nothing to write");
    EXPECT_EQ(fixtures::readFile(folder.dir.file("cover.png")), "mine");
}

} // namespace
