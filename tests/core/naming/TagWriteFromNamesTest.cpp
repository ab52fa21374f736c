#include "core/naming/DirFormatParse.h"
#include "core/naming/FormatParse.h"
#include "core/naming/cfid3lib.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/massid3lib.h"
#include "support/Fixtures.h"
#include "support/QtPrint.h"
#include "support/RecordingNotifier.h"

#include <gtest/gtest.h>

namespace {

// Tagging from a file's name and folders into the file's real tags.
class NamingTagWrite : public ::testing::Test {
protected:
    NamingTagWrite() : engine(notifier) {
        SilentNotifier silent;
        CFormatParse file(QStringLiteral("<Track> - <Artist> - <Title>"), silent);
        EXPECT_NE(file.Parse(), 0);
        engine.m_fileFormat = file.m_parsed;
        CDirFormatParse folders(dir.path() + QStringLiteral("/<Album> (<Year>)/"), silent);
        EXPECT_NE(folders.Parse(), 0);
        engine.m_dirFormat = folders.m_parsed;
        path = dir.file("Jóga (1997)/07 - Björk - Hunter.mp3");
        fixtures::writeFile(path, fixtures::mpegFrames(3));
    }

    void tagFromNames(TagVersion version) {
        engine.TagFromFileName(QStringLiteral("07 - Björk - Hunter"));
        if (version == TagVersion::V1)
            engine.WriteValuesV1(path, engine.m_fileFormat);
        else
            engine.WriteValuesV2(path, engine.m_fileFormat);
        engine.SplitFolderPath(path);
        if (version == TagVersion::V1)
            engine.TagFromFoldersV1(path);
        else
            engine.TagFromFoldersV2(path);
    }

    fixtures::TempDir dir;
    RecordingNotifier notifier;
    cfid3lib engine;
    QString path;
};

TEST_F(NamingTagWrite, ID3v1FieldsComeFromNameAndFolder) {
    tagFromNames(TagVersion::V1);
    const structID3v11 tag = massid3lib::ReadTag(path);
    EXPECT_EQ(tag.bNoTag, 0);
    EXPECT_EQ(tag.strArtist, QStringLiteral("Björk"));
    EXPECT_EQ(tag.strTitle, QStringLiteral("Hunter"));
    EXPECT_EQ(tag.strTrack, QStringLiteral("7"));
    EXPECT_EQ(tag.strAlbum, QStringLiteral("Jóga"));
    EXPECT_EQ(tag.strYear, QStringLiteral("1997"));
    EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(NamingTagWrite, ID3v2FieldsComeFromNameAndFolderAndLeaveID3v1Alone) {
    tagFromNames(TagVersion::V2);
    const structID3v2x tag = ReadID3v2Record(path);
    EXPECT_EQ(tag.bNoV2Tag, 0);
    EXPECT_EQ(tag.strArtist, QStringLiteral("Björk"));
    EXPECT_EQ(tag.strTitle, QStringLiteral("Hunter"));
    EXPECT_EQ(tag.strTrack, QStringLiteral("07"));
    EXPECT_EQ(tag.strAlbum, QStringLiteral("Jóga"));
    EXPECT_EQ(tag.strYear, QStringLiteral("1997"));
    EXPECT_NE(massid3lib::ReadTag(path).bNoTag, 0);
}

} // namespace
