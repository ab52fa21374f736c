// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/TagWriter.h"
#include "core/naming/NamingEngine.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "support/Fixtures.h"
#include "support/ParsedFormats.h"
#include "support/QtPrint.h"
#include "support/RecordingNotifier.h"

#include <gtest/gtest.h>

namespace {

// Tagging from a file's name and folders into the file's real tags.
class NamingTagWrite : public ::testing::Test {
protected:
    // Sets up the formats and a file that fits them, so that a test needs nothing but the choice
    // of tag version.
    NamingTagWrite() : engine(notifier) {
        engine.setFileFormat(parsedFileFormat(QStringLiteral("<Track> - <Artist> - <Title>")));
        // The temporary folder is the format's root, so the single level "<Album> (<Year>)" meets
        // the folder "Jóga (1997)" directly below it.
        engine.setDirFormat(parsedDirFormat(dir.path() + QStringLiteral("/<Album> (<Year>)/")));
        path = dir.file("Jóga (1997)/07 - Björk - Hunter.mp3");
        fixtures::writeFile(path, fixtures::mpegFrames(3));
    }

    // What the engine finds goes to the file through the one writer of tag fields.
    void tagFromNames(TagSide side) {
        // Name and folders supply different fields, three and two, so the joined list holds no
        // field twice.
        writeTagFields(path, side,
                       engine.valuesFromFileName(QStringLiteral("07 - Björk - Hunter"), side) +
                           engine.valuesFromFolders(path, side));
    }

    fixtures::TempDir dir;
    // Has to be declared before engine: members are built in this order, and the engine's
    // constructor receives the notifier.
    RecordingNotifier notifier;
    NamingEngine engine;
    QString path;
};

// noTag is 0 once the tag exists. The track reads "7" although the name says "07".
TEST_F(NamingTagWrite, ID3v1FieldsComeFromNameAndFolder) {
    tagFromNames(TagSide::Id3v1);
    const Id3v1Record tag = id3v1::readTag(path);
    EXPECT_EQ(tag.noTag, 0);
    EXPECT_EQ(tag.artist, QStringLiteral("Björk"));
    EXPECT_EQ(tag.title, QStringLiteral("Hunter"));
    EXPECT_EQ(tag.track, QStringLiteral("7"));
    EXPECT_EQ(tag.album, QStringLiteral("Jóga"));
    EXPECT_EQ(tag.year, QStringLiteral("1997"));
    EXPECT_TRUE(notifier.messages.isEmpty());
}

// Same names as above, but the track keeps its text "07".
TEST_F(NamingTagWrite, ID3v2FieldsComeFromNameAndFolderAndLeaveID3v1Alone) {
    tagFromNames(TagSide::Id3v2);
    const Id3v2Record tag = readId3v2Record(path);
    EXPECT_EQ(tag.noTag, 0);
    EXPECT_EQ(tag.artist, QStringLiteral("Björk"));
    EXPECT_EQ(tag.title, QStringLiteral("Hunter"));
    EXPECT_EQ(tag.track, QStringLiteral("07"));
    EXPECT_EQ(tag.album, QStringLiteral("Jóga"));
    EXPECT_EQ(tag.year, QStringLiteral("1997"));
    // Not zero means that the file still has no ID3v1 tag, so writing the other version did not
    // create one.
    EXPECT_NE(id3v1::readTag(path).noTag, 0);
}

} // namespace
