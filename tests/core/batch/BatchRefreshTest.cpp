#include "core/batch/BatchRefresh.h"

#include "core/batch/ExportFile.h"
#include "core/io/FileException.h"
#include "support/Fixtures.h"
#include "support/TagBytes.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(RefreshFileRecords, RereadsTagsSizeAndAudioPositionOnly) {
    fixtures::TempDir dir;
    const QString path = dir.file("a.mp3");
    fixtures::writeFile(path, tagbytes::id3v2Tag({tagbytes::textFrame("TIT2", "New")}) +
                                  fixtures::mpegFrames(3) + fixtures::id3v1Tag({"Old v1"}));
    TrackStore store;
    structszMpgHeader mpeg;
    mpeg.strBitrate = QStringLiteral("kept");
    store.appendFile({"a.mp3", path}, {}, {}, mpeg);
    store.appendFile({"gone.mp3", dir.file("gone.mp3")}, {}, {}, mpeg);
    store.LinkRecords();

    RefreshFileRecords(store, 0);
    EXPECT_EQ(store.m_arID3v2x[0].strTitle, QStringLiteral("New"));
    EXPECT_EQ(store.m_arID3v11[0].strTitle, QStringLiteral("Old v1"));
    EXPECT_EQ(store.m_arID3v11[0].nFile, 0);
    EXPECT_EQ(store.m_arID3v2x[0].nFile, 0);
    EXPECT_EQ(store.m_arMpgHeader[0].strBitrate, QStringLiteral("kept"));
    EXPECT_NE(store.m_arMpgHeader[0].strHeaderPosition, QString());

    store.m_arID3v11[1].strTitle = QStringLiteral("as listed");
    EXPECT_THROW(RefreshFileRecords(store, 1), CFileException);
    EXPECT_EQ(store.m_arID3v11[1].strTitle, QStringLiteral("as listed"));
}

TEST(BuildExportText, RowsInListOrderWhateverOrderTheyCameIn) {
    TrackStore store;
    for (const char* name : {"b.mp3", "a.mp3"})
        store.appendFile({name, QStringLiteral("/m/") + name}, {}, {}, {});
    store.LinkRecords();
    EXPECT_EQ(BuildExportText(store, TrackList::ID3v11, {1, 0}, {0}),
              QStringLiteral("\"FileName\"\r\n\"b.mp3\"\r\n\"a.mp3\"\r\n"));
}

TEST(ExportRows, NothingSelectedOrNoColumnsWritesNothing) {
    fixtures::TempDir dir;
    TrackStore store;
    store.appendFile({"a.mp3", "/m/a.mp3"}, {}, {}, {});
    store.LinkRecords();
    EXPECT_EQ(ExportRows(store, TrackList::ID3v11, {}, {0}, dir.file("x.txt"), nullptr),
              ExportOutcome::NothingSelected);
    EXPECT_EQ(ExportRows(store, TrackList::ID3v11, {0}, {}, dir.file("x.txt"), nullptr),
              ExportOutcome::NoColumns);
    EXPECT_EQ(ExportRows(store, TrackList::ID3v11, {0}, {0}, dir.file("x.csv"), nullptr),
              ExportOutcome::NotTxt);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
