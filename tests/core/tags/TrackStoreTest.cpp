#include "core/tags/TrackStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

TrackStore storeWithFiles(int n) {
    TrackStore store;
    for (int i = 0; i < n; ++i) {
        structFilePathData path{QStringLiteral("f%1.mp3").arg(i), QStringLiteral("/m/f%1.mp3").arg(i)};
        structID3v11 v1;
        v1.strTitle = QStringLiteral("t%1").arg(i);
        store.appendFile(path, v1, {}, {});
    }
    store.LinkRecords();
    return store;
}

TEST(TrackStore, EmptyLoadHasSevenEmptyArrays) {
    TrackStore store = storeWithFiles(0);
    EXPECT_EQ(store.m_nFilesLoaded, 0);
    EXPECT_TRUE(store.m_arFilePathData.isEmpty());
    EXPECT_TRUE(store.m_arID3v11.isEmpty());
    EXPECT_TRUE(store.m_arID3v2x.isEmpty());
    EXPECT_TRUE(store.m_arMpgHeader.isEmpty());
    EXPECT_TRUE(store.m_arErrorStatus.isEmpty());
    EXPECT_TRUE(store.m_arpID3v11.isEmpty());
    EXPECT_TRUE(store.m_arpID3v2x.isEmpty());
}

TEST(TrackStore, LinksSurviveAPermutedRowOrder) {
    TrackStore store = storeWithFiles(4);
    std::reverse(store.m_arpID3v11.begin(), store.m_arpID3v11.end());

    structID3v11& row0 = store.rowID3v11(0);
    EXPECT_EQ(row0.strTitle, QStringLiteral("t3"));
    EXPECT_EQ(store.filePathData(row0).strFileName, QStringLiteral("f3.mp3"));
    // The other list is untouched, and both reach the same file at the same index.
    EXPECT_EQ(store.rowID3v2x(0).nFile, 0);
    EXPECT_EQ(&store.errorStatus(store.m_arID3v2x[3]), &store.errorStatus(row0));
    EXPECT_EQ(store.FindRowByPath(TrackList::ID3v11, QStringLiteral("/m/f3.mp3")), 0);
    EXPECT_EQ(store.FindRowByPath(TrackList::ID3v2x, QStringLiteral("/m/f3.mp3")), 3);
}

TEST(TrackStore, OutOfRangeIndexThrows) {
    TrackStore store = storeWithFiles(2);
    EXPECT_THROW(store.rowID3v11(2), std::invalid_argument);
    EXPECT_THROW(store.m_arMpgHeader[-1], std::invalid_argument);
    structID3v11 unlinked;
    EXPECT_THROW(store.filePathData(unlinked), std::invalid_argument);
}

TEST(TrackStore, RemovedFileLeavesBothListsButKeepsElements) {
    TrackStore store = storeWithFiles(3);
    store.removeFileRows(1);
    EXPECT_EQ(store.rowCount(TrackList::ID3v11), 2);
    EXPECT_EQ(store.rowCount(TrackList::ID3v2x), 2);
    EXPECT_EQ(store.m_arID3v11.size(), 3);
    EXPECT_EQ(store.FindRowByPath(TrackList::ID3v2x, QStringLiteral("/m/f1.mp3")), -1);
}

} // namespace
