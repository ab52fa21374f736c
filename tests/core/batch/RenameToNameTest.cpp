// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/RenameToName.h"

#include "core/batch/BatchRefresh.h"
#include "support/Fixtures.h"

#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Renames real files in a temporary folder through the batch runner and checks the disk, the track
// store and the status the run leaves behind. A Folder writes its files and appends them to the
// store in the same order, links the records, and then takes a row number and a typed name for
// each rename. The tests read the outcome from the returned ErrorStatus: ok, a system error
// number, or a reason in words.
const QByteArray kAudio = fixtures::mpegFrames(2);

struct Folder {
    fixtures::TempDir dir;
    TrackStore store;

    explicit Folder(const QStringList& names) {
        for (const QString& name : names) {
            fixtures::writeFile(dir.file(name), kAudio);
            store.appendFile({name, dir.file(name)}, {}, {}, {});
        }
        store.linkRecords();
    }

    ErrorStatus rename(qsizetype row, const QString& name) {
        BatchHooks hooks;
        // The first test looks the file up in the store by its new path, so the run gets the hook
        // that refreshes file records.
        hooks.refresh = refreshFileRecords;
        runBatch(store, TrackList::Id3v1, {row}, renameToNameJob(name), hooks);
        return store.status(store.elementAtRow(TrackList::Id3v1, row));
    }
};

TEST(RenameToName, RenamesInTheFolderAndBothListsShowIt) {
    Folder f({QStringLiteral("Song.mp3")});
    EXPECT_TRUE(f.rename(0, QStringLiteral("Song 2.mp3")).isOk());
    EXPECT_FALSE(QFile::exists(f.dir.file("Song.mp3")));
    EXPECT_EQ(fixtures::readFile(f.dir.file("Song 2.mp3")), kAudio);
    for (TrackList list : {TrackList::Id3v1, TrackList::Id3v2})
        EXPECT_EQ(f.store.findRowByPath(list, f.dir.file("Song 2.mp3")), 0);
    // A name without the usual ending is the user's choice.
    EXPECT_TRUE(f.rename(0, QStringLiteral("Song 3")).isOk());
    EXPECT_TRUE(QFile::exists(f.dir.file("Song 3")));
}

TEST(RenameToName, NeverReplacesAnotherFile) {
    Folder f({QStringLiteral("a.mp3"), QStringLiteral("b.mp3")});
    // Both files start with the same audio, so b.mp3 gets bytes of its own; otherwise a
    // replacement would go unseen.
    fixtures::writeFile(f.dir.file("b.mp3"), "other");
    EXPECT_EQ(f.rename(0, QStringLiteral("b.mp3")).m_systemError, quint32(EEXIST));
    EXPECT_EQ(fixtures::readFile(f.dir.file("a.mp3")), kAudio);
    EXPECT_EQ(fixtures::readFile(f.dir.file("b.mp3")), QByteArray("other"));
}

// Names that would move the file elsewhere or name no file are refused before anything
// is touched.
TEST(RenameToName, RefusesNamesThatAreNotAFileNameInTheFolder) {
    for (const QString& name : {QString(), QStringLiteral("."), QStringLiteral(".."),
                                QStringLiteral("a/b"), QStringLiteral("../up.mp3")}) {
        Folder f({QStringLiteral("a.mp3")});
        // The problem text is dereferenced below, so an empty optional has to end the test here.
        ASSERT_TRUE(typedNameProblem(name).has_value()) << name.toStdString();
        const ErrorStatus status = f.rename(0, name);
        EXPECT_EQ(status.m_reason, *typedNameProblem(name));
        EXPECT_TRUE(QFile::exists(f.dir.file("a.mp3")));
    }
    // Two dots are refused as a whole name or as a path part, not as the start of a longer name.
    EXPECT_FALSE(typedNameProblem(QStringLiteral("..hidden.mp3")).has_value());
}

} // namespace
