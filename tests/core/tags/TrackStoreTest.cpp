// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/TrackStore.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TrackStore storeWithFiles(int n) {
    TrackStore store;
    for (int i = 0; i < n; ++i) {
        FileRecord path{QStringLiteral("f%1.mp3").arg(i), QStringLiteral("/m/f%1.mp3").arg(i)};
        Id3v1Record v1;
        v1.title = QStringLiteral("t%1").arg(i);
        store.appendFile(path, v1, {}, {});
    }
    store.linkRecords();
    return store;
}

TEST(TrackStore, EmptyLoadHasSevenEmptyArrays) {
    TrackStore store = storeWithFiles(0);
    EXPECT_EQ(store.m_filesLoaded, 0);
    EXPECT_TRUE(store.elementCount() == 0);
    EXPECT_TRUE(store.elementCount() == 0);
    EXPECT_TRUE(store.elementCount() == 0);
    EXPECT_TRUE(store.elementCount() == 0);
    EXPECT_TRUE(store.elementCount() == 0);
    EXPECT_TRUE(store.rowOrder(TrackList::Id3v1).isEmpty());
    EXPECT_TRUE(store.rowOrder(TrackList::Id3v2).isEmpty());
}

TEST(TrackStore, LinksSurviveAPermutedRowOrder) {
    TrackStore store = storeWithFiles(4);
    std::reverse(store.rowOrder(TrackList::Id3v1).begin(), store.rowOrder(TrackList::Id3v1).end());

    Id3v1Record& row0 = store.rowId3v1(0);
    EXPECT_EQ(row0.title, QStringLiteral("t3"));
    EXPECT_EQ(store.fileRecord(row0).fileName, QStringLiteral("f3.mp3"));
    // The other list is untouched, and both reach the same file at the same index.
    EXPECT_EQ(store.rowId3v2(0).file, 0);
    EXPECT_EQ(&store.errorStatus(store.id3v2(3)), &store.errorStatus(row0));
    EXPECT_EQ(store.findRowByPath(TrackList::Id3v1, QStringLiteral("/m/f3.mp3")), 0);
    EXPECT_EQ(store.findRowByPath(TrackList::Id3v2, QStringLiteral("/m/f3.mp3")), 3);
}

TEST(TrackStore, OutOfRangeIndexThrows) {
    TrackStore store = storeWithFiles(2);
    EXPECT_THROW(store.rowId3v1(2), std::invalid_argument);
    EXPECT_THROW(store.mpeg(-1), std::invalid_argument);
    Id3v1Record unlinked;
    EXPECT_THROW(store.fileRecord(unlinked), std::invalid_argument);
}

TEST(TrackStore, RemovedFileLeavesBothListsButKeepsElements) {
    TrackStore store = storeWithFiles(3);
    store.removeFileRows(1);
    EXPECT_EQ(store.rowCount(TrackList::Id3v1), 2);
    EXPECT_EQ(store.rowCount(TrackList::Id3v2), 2);
    EXPECT_EQ(store.elementCount(), 3);
    EXPECT_EQ(store.findRowByPath(TrackList::Id3v2, QStringLiteral("/m/f1.mp3")), -1);
}

} // namespace
