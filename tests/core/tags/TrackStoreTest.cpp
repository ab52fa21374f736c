// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/TrackStore.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Builds small track stores in memory and checks how row orders, file indexes and MPEG texts
// belong together. Files are appended first and linkRecords follows, before anything is looked up.
// From then on a row is a place in one list's order, which may be permuted or shortened, while a
// file keeps its index; the tests cross between the two with rowId3v1, fileRecord and
// findRowByPath. The MPEG test turns records into string lists and back through one table of
// member pointers, so both directions share one field order.
TrackStore storeWithFiles(int n) {
    TrackStore store;
    for (int i = 0; i < n; ++i) {
        // The index shows in name, path and title: file 3 is "/m/f3.mp3" with the title "t3", so a
        // test can tell from any of them which file it reached.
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
    // This works on the store's own order, so rowOrder has to give a reference; two copies would
    // hand std::reverse iterators of different containers. The Id3v1 order goes from 0,1,2,3 to
    // 3,2,1,0.
    std::reverse(store.rowOrder(TrackList::Id3v1).begin(), store.rowOrder(TrackList::Id3v1).end());

    Id3v1Record& row0 = store.rowId3v1(0);
    EXPECT_EQ(row0.title, QStringLiteral("t3"));
    EXPECT_EQ(store.fileRecord(row0).fileName, QStringLiteral("f3.mp3"));
    // The other list is untouched, and both reach the same file at the same index.
    EXPECT_EQ(store.rowId3v2(0).file, 0);
    // Addresses are compared, not values, because two files may well have equal states. Both sides
    // must arrive at the one state of file 3.
    EXPECT_EQ(&store.errorStatus(store.id3v2(3)), &store.errorStatus(row0));
    EXPECT_EQ(store.findRowByPath(TrackList::Id3v1, QStringLiteral("/m/f3.mp3")), 0);
    EXPECT_EQ(store.findRowByPath(TrackList::Id3v2, QStringLiteral("/m/f3.mp3")), 3);
}

// Every MPEG text of a record, in field order.
constexpr QString MpegRecord::*kMpegFields[] = {
    &MpegRecord::fileSize,    &MpegRecord::headerPosition, &MpegRecord::length,
    &MpegRecord::mpegVersion, &MpegRecord::bitrate,        &MpegRecord::frames,
    &MpegRecord::frequency,   &MpegRecord::mode,           &MpegRecord::crc,
    &MpegRecord::copyright,   &MpegRecord::original,       &MpegRecord::emphasis,
    &MpegRecord::invalid};

QStringList textsOf(const MpegRecord& mpeg) {
    QStringList texts;
    for (QString MpegRecord::*field : kMpegFields)
        texts.append(mpeg.*field);
    return texts;
}

// The reverse of textsOf. A shorter list leaves the remaining fields at their defaults; a list
// longer than kMpegFields would read past the table.
MpegRecord mpegOf(const QStringList& texts) {
    MpegRecord mpeg;
    for (qsizetype k = 0; k < texts.size(); ++k)
        mpeg.*kMpegFields[k] = texts[k];
    return mpeg;
}

TEST(TrackStore, MpegTextsReadBackAsStoredThroughChangesAndCopies) {
    // Texts shared between files, texts of one file alone, empty texts.
    const QList<QStringList> stored = {
        {"1,000 bytes", "0 bytes", "00:06", "MPEG 1.0 Layer 3", "128 kbps", "261", "44100 Hz",
         "Joint Stereo", "No", "No", "Yes", "None", "No"},
        {"2,000 bytes", "497 bytes", "00:06", "MPEG 1.0 Layer 3", "146 kbps VBR", "250", "44100 Hz",
         "Mono", "Yes", "No", "No", "50/15 ms", "No"},
        {"", "", "", "", "", "", "", "", "", "", "", "", ""},
    };
    TrackStore store;
    for (const QStringList& texts : stored)
        store.appendFile({}, {}, {}, mpegOf(texts));
    store.linkRecords();
    // Reads each text by both routes, as a whole record and as a single field, since the two must
    // agree.
    const auto expectTexts = [](const TrackStore& in, const QList<QStringList>& expected) {
        for (qsizetype i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(textsOf(in.mpeg(i)), expected[i]);
            for (qsizetype k = 0; k < expected[i].size(); ++k)
                EXPECT_EQ(in.mpegText(i, kMpegFields[k]), expected[i][k]);
        }
    };
    expectTexts(store, stored);

    // A changed file changes alone, and a copy of the store keeps what it had.
    const TrackStore before = store;
    QList<QStringList> changed = stored;
    changed[1] = {"2,100 bytes", "0 bytes", "00:07",    "MPEG 2.0 Layer 3",
                  "128 kbps",    "262",     "22050 Hz", "Joint Stereo",
                  "No",          "Yes",     "Yes",      "None",
                  "No"};
    // File 2 goes from empty texts to exactly those of file 0, so equal texts now belong to two
    // files.
    changed[2] = stored[0];
    store.setMpeg(1, mpegOf(changed[1]));
    store.setMpeg(2, mpegOf(changed[2]));
    expectTexts(store, changed);
    expectTexts(before, stored);
    // Three files were appended, so 3 is the first index past the end.
    EXPECT_THROW(store.setMpeg(3, {}), std::invalid_argument);

    // A file changed again and again, each time to texts of its own, as a store of one
    // file refilled for each file of a listing is: the others keep theirs.
    for (int round = 0; round < 300; ++round) {
        // Starts from the previous round's texts, so the suffixes pile up: "262" becomes "2620",
        // then "26201". No round repeats an earlier text.
        QStringList texts = changed[1];
        for (QString& text : texts)
            text += QString::number(round);
        changed[1] = texts;
        store.setMpeg(1, mpegOf(texts));
    }
    expectTexts(store, changed);
}

TEST(TrackStore, OutOfRangeIndexThrows) {
    TrackStore store = storeWithFiles(2);
    EXPECT_THROW(store.rowId3v1(2), std::invalid_argument);
    EXPECT_THROW(store.mpeg(-1), std::invalid_argument);
    // This record never went through appendFile and linkRecords, so it leads to no file.
    Id3v1Record unlinked;
    EXPECT_THROW(store.fileRecord(unlinked), std::invalid_argument);
}

TEST(TrackStore, RemovedFileLeavesBothListsButKeepsElements) {
    TrackStore store = storeWithFiles(3);
    store.removeFileRows(1);
    EXPECT_EQ(store.rowCount(TrackList::Id3v1), 2);
    EXPECT_EQ(store.rowCount(TrackList::Id3v2), 2);
    // Only the rows go. The element stays, so the indexes of the files after it do not shift.
    EXPECT_EQ(store.elementCount(), 3);
    EXPECT_EQ(store.findRowByPath(TrackList::Id3v2, QStringLiteral("/m/f1.mp3")), -1);
}

} // namespace
