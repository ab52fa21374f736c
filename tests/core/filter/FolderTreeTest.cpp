// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filter/FolderTree.h"

#include <gtest/gtest.h>

namespace {

TrackStore storeOf(const QStringList& paths) {
    TrackStore store;
    for (const QString& path : paths)
        store.appendFile({path.section(QLatin1Char('/'), -1), path}, {}, {}, {});
    store.linkRecords();
    return store;
}

// The files a choice shows, by their paths.
QStringList shownPaths(const TrackStore& store, const FolderTree& tree, int folder,
                       bool withSubfolders) {
    const std::vector<bool> shown = tree.shownElements(folder, withSubfolders);
    QStringList paths;
    for (qsizetype e = 0; e < store.elementCount(); ++e) {
        if (shown.empty() || shown[size_t(e)])
            paths.append(store.file(e).filePath);
    }
    return paths;
}

// The names of the folders in tree order, each after as many dots as it lies deep, with
// its own and its whole counts.
QStringList outline(const FolderTree& tree) {
    QStringList lines;
    for (int f = 0; f < tree.count(); ++f) {
        int depth = 0;
        for (int p = tree.folder(f).parent; p >= 0; p = tree.folder(p).parent)
            ++depth;
        lines.append(
            QString(depth, QLatin1Char('.')) + tree.folder(f).name +
            QStringLiteral(" %1/%2").arg(tree.folder(f).ownFiles).arg(tree.folder(f).allFiles));
    }
    return lines;
}

// Subfolders under the folder every file lies in, by name whatever the letter case, with
// the folders on the way that hold no file themselves; a folder alone or with its
// subfolders; a file left out of the rows is in no folder.
TEST(FolderTree, BuildsTheFoldersOfTheFilesAndChoosesAmongThem) {
    const TrackStore store = storeOf({
        QStringLiteral("/music/rock/x.mp3"),
        QStringLiteral("/music/Blues/deep/inner/y.mp3"),
        QStringLiteral("/music/rock/live/z.mp3"),
        QStringLiteral("/music/rock/w.mp3"),
        QStringLiteral("/music/alpha/v.mp3"),
        QStringLiteral("/music/gone/u.mp3"),
    });
    CheckedArray<qsizetype> rows;
    for (qsizetype e : {0, 1, 2, 3, 4})
        rows.append(e);
    const FolderTree tree(store, rows);
    EXPECT_EQ(outline(tree), (QStringList{
                                 QStringLiteral("music 0/5"),
                                 QStringLiteral(".alpha 1/1"),
                                 QStringLiteral(".Blues 0/1"),
                                 QStringLiteral("..deep 0/1"),
                                 QStringLiteral("...inner 1/1"),
                                 QStringLiteral(".rock 2/3"),
                                 QStringLiteral("..live 1/1"),
                             }));
    const int rock = tree.find(QStringLiteral("/music/rock"));
    ASSERT_EQ(rock, 5);
    EXPECT_EQ(tree.folder(rock).children, QList<int>{6});
    EXPECT_EQ(tree.folder(6).row, 0);
    EXPECT_EQ(tree.folder(rock).row, 2);
    EXPECT_EQ(
        shownPaths(store, tree, rock, false),
        (QStringList{QStringLiteral("/music/rock/x.mp3"), QStringLiteral("/music/rock/w.mp3")}));
    EXPECT_EQ(
        shownPaths(store, tree, rock, true),
        (QStringList{QStringLiteral("/music/rock/x.mp3"), QStringLiteral("/music/rock/live/z.mp3"),
                     QStringLiteral("/music/rock/w.mp3")}));
    EXPECT_EQ(shownPaths(store, tree, tree.find(QStringLiteral("/music/Blues")), true),
              QStringList{QStringLiteral("/music/Blues/deep/inner/y.mp3")});
    EXPECT_TRUE(
        shownPaths(store, tree, tree.find(QStringLiteral("/music/Blues")), false).isEmpty());
    // The top with its subfolders hides nothing; alone, it shows the files right in it.
    EXPECT_TRUE(tree.shownElements(0, true).empty());
    EXPECT_TRUE(shownPaths(store, tree, 0, false).isEmpty());
    EXPECT_EQ(tree.find(QStringLiteral("/music/gone")), -1);
}

// One folder alone is the whole tree, below the folder loaded when it lies in it; folders
// with nothing in common lie under "/"; no file, no folder.
TEST(FolderTree, TopOfOneFolderOfDisjointFoldersAndOfNone) {
    const TrackStore one = storeOf({QStringLiteral("/a/b/x.mp3"), QStringLiteral("/a/b/y.mp3")});
    EXPECT_EQ(outline(FolderTree(one, one.rowOrder(TrackList::Id3v1))),
              QStringList{QStringLiteral("b 2/2")});
    EXPECT_EQ(outline(FolderTree(one, one.rowOrder(TrackList::Id3v1), QStringLiteral("/a/"))),
              (QStringList{QStringLiteral("a 0/2"), QStringLiteral(".b 2/2")}));
    // A folder loaded that does not hold every file is not the top.
    EXPECT_EQ(outline(FolderTree(one, one.rowOrder(TrackList::Id3v1), QStringLiteral("/a/c"))),
              QStringList{QStringLiteral("b 2/2")});
    EXPECT_EQ(outline(FolderTree(one, one.rowOrder(TrackList::Id3v1), QStringLiteral("/"))),
              (QStringList{QStringLiteral("/ 0/2"), QStringLiteral(".a 0/2"),
                           QStringLiteral("..b 2/2")}));
    const TrackStore apart = storeOf({QStringLiteral("/a/x.mp3"), QStringLiteral("/ab/y.mp3")});
    EXPECT_EQ(outline(FolderTree(apart, apart.rowOrder(TrackList::Id3v1))),
              (QStringList{QStringLiteral("/ 0/2"), QStringLiteral(".a 1/1"),
                           QStringLiteral(".ab 1/1")}));
    const FolderTree none(one, {});
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.shownElements(0, false).empty());
}

} // namespace
