// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/Trash.h"

#include "core/base/FileError.h"
#include "core/io/PathCodec.h"
#include "support/Fixtures.h"
#include "support/TrashHome.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using fixtures::writeFile;

// Rows follow the order of the paths, which lets the tests below name files by index. The name is
// what comes after the last slash: "/w/a.mp3" gives "a.mp3", and a path without a slash is kept
// whole, since lastIndexOf then returns -1 and mid starts at 0.
TrackStore storeOf(const QStringList& paths) {
    TrackStore store;
    for (const QString& p : paths)
        store.appendFile({p.mid(p.lastIndexOf('/') + 1), p}, {}, {}, {});
    store.linkRecords();
    return store;
}

TEST(Trash, ANameThatIsNotUtf8GoesToTheTrashAndItsLookAlikeStays) {
    TrashHome home;
    // The lone surrogate U+DCFF has no valid UTF-8 form, so encodePath has to supply the raw
    // bytes. U+FFFD is what a lossy decoder puts in place of a bad byte, so a path that lost its
    // bytes on the way could hit the look-alike instead.
    const QString raw = home.workDir() + QStringLiteral("/bad") + QChar(0xDCFF) + ".mp3";
    const QString lookAlike = home.workDir() + QStringLiteral("/bad\uFFFD.mp3");
    writeFile(lookAlike, "look-alike");
    const QByteArray rawPath = encodePath(raw);
    // Opened by its encoded bytes, so the setup does not depend on how Qt would encode the name;
    // O_EXCL makes it fail if the name is already there.
    const int fd = ::open(rawPath.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "raw", 3), 3);
    ::close(fd);

    moveFileToTrash(raw);
    EXPECT_NE(::access(rawPath.constData(), F_OK), 0);
    EXPECT_EQ(fixtures::readFile(lookAlike), QByteArray("look-alike"));
    const QByteArray inTrash =
        encodePath(home.filesDir() + QStringLiteral("/bad") + QChar(0xDCFF) + ".mp3");
    EXPECT_EQ(::access(inTrash.constData(), F_OK), 0);
    const QByteArray infoName = encodePath(home.filesDir() + QStringLiteral("/../info/bad") +
                                           QChar(0xDCFF) + ".mp3.trashinfo");
    EXPECT_EQ(::access(infoName.constData(), F_OK), 0);
}

TEST(Trash, DeletedFilesLeaveBothListsAndCanBeRestored) {
    TrashHome home;
    const QString a = home.workDir() + "/a.mp3", b = home.workDir() + "/b.mp3",
                  c = home.workDir() + "/c.mp3";
    for (const QString& p : {a, b, c})
        writeFile(p, fixtures::mpegFrames(2));
    TrackStore store = storeOf({a, b, c});
    // This list now shows c, b, a while the Id3v1 list keeps a, b, c, so row 0 of one is row 2 of
    // the other.
    std::reverse(store.rowOrder(TrackList::Id3v2).begin(), store.rowOrder(TrackList::Id3v2).end());

    const DeleteResult result = deleteFilesToTrash(store, TrackList::Id3v1, {0, 2}, {});
    EXPECT_EQ(result.deleted, 2);
    EXPECT_EQ(result.statusText, QStringLiteral("Status: 1 Files"));
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(b));
    EXPECT_FALSE(QFile::exists(c));
    // The content went to the trash, not away.
    EXPECT_EQ(fixtures::readFile(home.filesDir() + "/a.mp3"), fixtures::mpegFrames(2));
    // b stood in row 1 of both lists and moves up to row 0 once its neighbours are gone.
    EXPECT_EQ(store.rowCount(TrackList::Id3v2), 1);
    EXPECT_EQ(store.findRowByPath(TrackList::Id3v2, b), 0);
}

TEST(Trash, RefusedFilesKeepTheirRowsAndRecordWhy) {
    TrashHome home;
    const QString gone = home.workDir() + "/gone.mp3";
    const QString folder = home.workDir() + "/folder.mp3";
    // This path runs through a plain file as if it were a folder, so it can't be resolved.
    const QString inFile = home.workDir() + "/plain.mp3/x.mp3";
    const QString text = home.workDir() + "/notes.txt";
    QDir().mkpath(folder);
    writeFile(folder + "/inside.mp3", fixtures::mpegFrames(1));
    writeFile(home.workDir() + "/plain.mp3", fixtures::mpegFrames(1));
    writeFile(text, "keep");
    TrackStore store = storeOf({gone, folder, inFile, text});

    const DeleteResult result =
        deleteFilesToTrash(store, TrackList::Id3v1, allRows(store, TrackList::Id3v1), {});
    EXPECT_EQ(result.deleted, 0);
    EXPECT_EQ(result.batch.failed, 4);
    EXPECT_EQ(result.statusText, QStringLiteral("Status: 4 Files"));
    EXPECT_EQ(store.status(0).m_cause, kCauseFileNotFound);
    EXPECT_FALSE(store.status(1).isOk());
    EXPECT_FALSE(store.status(2).isOk());
    EXPECT_FALSE(store.status(3).isOk());
    EXPECT_TRUE(QFile::exists(folder + "/inside.mp3"));
    EXPECT_TRUE(QFile::exists(text));
    // The files folder may be missing or present but empty; either way nothing was moved into it.
    EXPECT_FALSE(QDir(home.filesDir()).exists() && !QDir(home.filesDir()).isEmpty());
}

} // namespace
