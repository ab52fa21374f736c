// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/InputError.h"
#include "core/batch/NamingOperations.h"
#include "core/batch/TagWriter.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "support/Fixtures.h"
#include "support/ParsedFormats.h"
#include "support/QtPrint.h"
#include "support/RecordingNotifier.h"

#include <gtest/gtest.h>

// Every field of both tags goes through the one writer of tag fields: written into a file
// without tags, read back from the reopened file, every other field left as it was.
namespace {

struct FieldCase {
    TagField field;
    const char* text;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << tagFieldName(c.field).data();
}

// A text each field of both tags holds and shows as it is (the genre is in the ID3v1.1
// genre table).
const FieldCase kCases[] = {
    {TagField::Title, "Jóga"}, {TagField::Artist, "Björk"},   {TagField::Album, "Homogenic"},
    {TagField::Year, "1997"},  {TagField::Genre, "Trip-Hop"}, {TagField::Comment, "Second single"},
    {TagField::Track, "2"},
};

TagFieldTexts readBack(const QString& path, TagSide side) {
    return side == TagSide::Id3v1 ? TagFieldTexts::of(id3v1::readTag(path))
                                  : TagFieldTexts::of(readId3v2Record(path));
}

class EveryFieldWrite : public testing::TestWithParam<std::tuple<FieldCase, TagSide>> {};

TEST_P(EveryFieldWrite, IsReadBackFromTheReopenedFile) {
    const auto& [c, side] = GetParam();
    fixtures::TempDir dir;
    const QString path = dir.file("a.mp3");
    fixtures::writeFile(path, fixtures::mpegFrames(3));
    const TagSide otherSide = side == TagSide::Id3v1 ? TagSide::Id3v2 : TagSide::Id3v1;
    const TagFieldTexts before = readBack(path, side);
    const TagFieldTexts otherBefore = readBack(path, otherSide);

    const TagWriteResult result =
        writeTagFields(path, side, {FieldWrite{c.field, QString::fromUtf8(c.text)}});
    EXPECT_TRUE(result.changed);

    const TagFieldTexts after = readBack(path, side);
    EXPECT_EQ(after[c.field], QString::fromUtf8(c.text));
    for (TagField other : kTagFields) {
        if (other != c.field) {
            EXPECT_EQ(after[other], before[other]) << tagFieldName(other).data();
        }
    }
    // The other tag is not touched.
    EXPECT_EQ(readBack(path, otherSide).texts, otherBefore.texts);
}

INSTANTIATE_TEST_SUITE_P(Fields, EveryFieldWrite,
                         testing::Combine(testing::ValuesIn(kCases),
                                          testing::Values(TagSide::Id3v1, TagSide::Id3v2)));

// An ID3v1.1 track of more than 255 is refused before the file is touched, whether it is
// typed into a page or taken from a file name.
TEST(EveryFieldWrite, AnId3v1TrackOutOfRangeIsRefusedEverywhere) {
    fixtures::TempDir dir;
    const QString path = dir.file("300 - Song.mp3");
    fixtures::writeFile(path, fixtures::mpegFrames(3));
    const QByteArray original = fixtures::readFile(path);

    EXPECT_THROW(
        writeTagFields(path, TagSide::Id3v1, {FieldWrite{TagField::Track, QStringLiteral("300")}}),
        InputError);
    EXPECT_EQ(fixtures::readFile(path), original);

    FormatTagInput input;
    input.page.side = TagSide::Id3v1;
    input.useFileFormat = true;
    input.fileFormat = parsedFileFormat("<Track> - <Title>");
    RecordingNotifier notifier;
    EXPECT_THROW(writeFileFormats(path, input, notifier), InputError);
    EXPECT_EQ(fixtures::readFile(path), original);
}

} // namespace
