// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/NamingEngine.h"
#include "support/ParsedFormats.h"
#include "support/QtPrint.h"
#include "support/RecordingNotifier.h"

#include <gtest/gtest.h>

// Found by the test framework next to the type it prints.
static void PrintTo(const FieldWrite& write, std::ostream* os) {
    *os << "{" << tagFieldName(write.field).data() << ", \"" << write.text.toStdString() << "\"}";
}

namespace {

// An empty values list means that the name does not fit the format. That is a different result
// from a list holding an empty entry, where the tag was found but its text was empty.
struct SplitCase {
    const char* format;
    const char* name;
    // The expected pieces in the order of the format's tags, so "(<Track>) <Artist> - <Title>" on
    // "(07) A - T" gives "07", "A", "T".
    QStringList values;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay in the same
// namespace as SplitCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << caseLabel(c.format) << " on " << caseLabel(c.name);
}

class NamingSplitByFormat : public ::testing::TestWithParam<SplitCase> {};

// Calls splitByFormat() directly, without setFileFormat(): the format is an argument here, so no
// state of the engine has to be prepared.
TEST_P(NamingSplitByFormat, GivesOneValuePerTagOrNone) {
    const SplitCase& c = GetParam();
    RecordingNotifier notifier;
    NamingEngine engine(notifier);
    EXPECT_EQ(engine.splitByFormat(QString::fromUtf8(c.name), parsedFileFormat(c.format)),
              c.values);
}

// The literal text must match exactly, case included: "live Song" does not fit "Live <Title>", and
// "Song" lacks the " [live]" that must follow the title. A partial fit gives nothing at all: "3.
// A" supplies a track but has no " - ", so the "3" is dropped too. Extra blanks beside a separator
// go, while blanks at the outer ends stay: "A   -  B  " gives "A" and "B  ".
INSTANTIATE_TEST_SUITE_P(
    Names, NamingSplitByFormat,
    ::testing::Values(
        SplitCase{"<Artist> - <Title>", "Björk - Jóga", {"Björk", "Jóga"}},
        // Each separator is matched at its first occurrence; the last value keeps the rest.
        SplitCase{"<Artist> - <Title>", "A - B - C", {"A", "B - C"}},
        SplitCase{"<Artist> - <Title>", "No separator", {}},
        SplitCase{"<Artist> - <Title>", "A   -  B  ", {"A", "B  "}},
        SplitCase{"<Artist> - <Title>", "A - ", {"A", ""}},
        SplitCase{"<Title>", "  Song  ", {"  Song  "}},
        SplitCase{"(<Track>) <Artist> - <Title>", "(07) A - T", {"07", "A", "T"}},
        SplitCase{"(<Track>) <Artist> - <Title>", "07) A - T", {}},
        SplitCase{"Live <Title>", "live Song", {}},
        SplitCase{"<Title> [live]", "Song [live]", {"Song"}},
        SplitCase{"<Title> [live]", "Song", {}},
        SplitCase{"<Track>. <Artist> - <Title>", "3. A - T", {"3", "A", "T"}},
        SplitCase{"<Track>. <Artist> - <Title>", "3. A", {}}));

// Covers the step after splitting: values are what a split would deliver, and writes are the field
// changes expected from them for one tag version.
struct WriteCase {
    const char* format;
    // Paired with the format's tags by position. An empty list stands for a name that did not fit
    // and must lead to no writes.
    QStringList values;
    TagSide side;
    QList<FieldWrite> writes;
    // How often the engine must report its error: once for each "<Genre>" in the format, so two
    // for "<Genre> - <Genre>".
    int genreMessages;
};

// Shows the format alone, so the ID3v1 and ID3v2 cases of one format print alike; the index in the
// test's name tells them apart.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << caseLabel(c.format);
}

class NamingWriteValues : public ::testing::TestWithParam<WriteCase> {};

// Checks the returned writes and the messages together, because a tag may be left out silently or
// with a report.
TEST_P(NamingWriteValues, GivesValueIForTheFieldOfTagI) {
    const WriteCase& c = GetParam();
    RecordingNotifier notifier;
    NamingEngine engine(notifier);
    EXPECT_EQ(engine.fieldValues(c.values, parsedFileFormat(c.format), c.side), c.writes);
    // QStringList(n, text) builds n copies of the text. With a count of 0 the list is empty, so
    // the cases without a genre also prove that nothing was reported.
    EXPECT_EQ(notifier.messages,
              QStringList(c.genreMessages, QStringLiteral("Error in custom format tagging")));
}

// Builds an expected write. The literal is decoded as UTF-8, as in the tests' other texts, so it
// may hold non-ASCII letters.
FieldWrite w(TagField field, const char* value) {
    return {field, QString::fromUtf8(value)};
}

// A value that cannot be used drops its own field and leaves the others: "x7" is no track number
// for ID3v1, so the title alone is written. ID3v2 takes "3/12" whole, as text. "<Ignore>" uses up
// its value without a write or a message, so the "T" after it still belongs to the title.
INSTANTIATE_TEST_SUITE_P(
    Values, NamingWriteValues,
    ::testing::Values(
        // ID3v1.1 writes an empty value; ID3v2.x leaves that field alone.
        WriteCase{"<Artist> - <Title>",
                  {"A", ""},
                  TagSide::Id3v1,
                  {w(TagField::Artist, "A"), w(TagField::Title, "")},
                  0},
        WriteCase{"<Artist> - <Title>", {"A", ""}, TagSide::Id3v2, {w(TagField::Artist, "A")}, 0},
        // ID3v1.1 takes the track's number, ID3v2.x its text.
        WriteCase{"<Track> - <Title>",
                  {"07", "T"},
                  TagSide::Id3v1,
                  {w(TagField::Track, "7"), w(TagField::Title, "T")},
                  0},
        WriteCase{"<Track> - <Title>",
                  {"07", "T"},
                  TagSide::Id3v2,
                  {w(TagField::Track, "07"), w(TagField::Title, "T")},
                  0},
        WriteCase{"<Track> - <Title>", {"x7", "T"}, TagSide::Id3v1, {w(TagField::Title, "T")}, 0},
        WriteCase{"<Track>", {"3/12"}, TagSide::Id3v2, {w(TagField::Track, "3/12")}, 0},
        WriteCase{"<Album>_<Year>_<Comment>",
                  {"Al", "1999", "C"},
                  TagSide::Id3v2,
                  {w(TagField::Album, "Al"), w(TagField::Year, "1999"), w(TagField::Comment, "C")},
                  0},
        // "<Genre>" cannot be written from a name; the rest still is.
        WriteCase{"<Genre> - <Title>", {"Rock", "T"}, TagSide::Id3v1, {w(TagField::Title, "T")}, 1},
        WriteCase{"<Genre> - <Genre>", {"Rock", "Pop"}, TagSide::Id3v2, {}, 2},
        WriteCase{"<Ignore> - <Title>", {"x", "T"}, TagSide::Id3v1, {w(TagField::Title, "T")}, 0},
        WriteCase{"<Artist> - <Title>", {}, TagSide::Id3v1, {}, 0}));

// Both values are null strings here, and the result must be an empty list instead of two blank
// writes. GoogleTest registers the parameterized cases as Values/NamingWriteValues, so this plain
// test can share the suite name.
TEST(NamingWriteValues, EmptyValuesGiveNothingForID3v2) {
    RecordingNotifier notifier;
    NamingEngine engine(notifier);
    EXPECT_TRUE(engine
                    .fieldValues({QString(), QString()}, parsedFileFormat("<Artist> - <Title>"),
                                 TagSide::Id3v2)
                    .isEmpty());
}

// One path is checked twice: once for the folders found below the format's root and once for the
// fields taken from them.
struct FolderCase {
    const char* format;
    const char* path;
    // Topmost folder first and without the file's name. It may list more folders than the format
    // has levels, or folders that do not fit their level.
    QStringList folderNames;
    QList<FieldWrite> writes;
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << caseLabel(c.path);
}

class NamingTagFromFolders : public ::testing::TestWithParam<FolderCase> {};

// Runs both calls on one engine, so a failure shows whether finding the folders or pairing them
// with the levels went wrong.
TEST_P(NamingTagFromFolders, PairsLevelsWithFoldersBelowTheRoot) {
    const FolderCase& c = GetParam();
    RecordingNotifier notifier;
    NamingEngine engine(notifier);
    // Must come before the calls below: they receive the path alone and take root and levels from
    // the engine's directory format.
    engine.setDirFormat(parsedDirFormat(c.format));
    const QString path = QString::fromUtf8(c.path);

    EXPECT_EQ(engine.folderNames(path), c.folderNames);
    EXPECT_EQ(engine.valuesFromFolders(path, TagSide::Id3v2), c.writes);
}

// The fixed folders in front of the first tag form the root, and each later level is split like a
// file name: "1999 - Alb" gives year and album. "Alb" does not fit that level, so it is listed as
// a folder but yields no field. The blank ending "Art " is gone from both results. In the last
// case the tags start at once, so the root is "/" itself.
INSTANTIATE_TEST_SUITE_P(
    Paths, NamingTagFromFolders,
    ::testing::Values(
        FolderCase{"/srv/music/<Artist>/<Album>/",
                   "/srv/music/Art /Alb/x.mp3",
                   {"Art", "Alb"},
                   {w(TagField::Artist, "Art"), w(TagField::Album, "Alb")}},
        // Deeper folders than levels: only the top ones pair up.
        FolderCase{"/srv/music/<Artist>/",
                   "/srv/music/Art/Alb/CD1/x.mp3",
                   {"Art", "Alb", "CD1"},
                   {w(TagField::Artist, "Art")}},
        // A literal level uses up one folder and gives nothing.
        FolderCase{"/srv/music/<Artist>/Disc/<Album>/",
                   "/srv/music/Art/Any/Alb/x.mp3",
                   {"Art", "Any", "Alb"},
                   {w(TagField::Artist, "Art"), w(TagField::Album, "Alb")}},
        FolderCase{"/srv/music/<Year> - <Album>/",
                   "/srv/music/1999 - Alb/x.mp3",
                   {"1999 - Alb"},
                   {w(TagField::Year, "1999"), w(TagField::Album, "Alb")}},
        FolderCase{"/srv/music/<Year> - <Album>/", "/srv/music/Alb/x.mp3", {"Alb"}, {}},
        // The root must be the path's own start, at a folder boundary, in the same case.
        FolderCase{"/srv/music/<Artist>/", "/other/srv/music/Art/x.mp3", {}, {}},
        FolderCase{"/srv/music/<Artist>/", "/srv/Music/Art/x.mp3", {}, {}},
        FolderCase{"/srv/music/<Artist>/", "/srv/musicals/Art/x.mp3", {}, {}},
        // A chain at the file's own folder has no folders to read.
        FolderCase{"<Current Folder>/<Artist>/", "/srv/music/Art/x.mp3", {}, {}},
        FolderCase{"/<Artist>/<Album>/",
                   "/Art/Alb/x.mp3",
                   {"Art", "Alb"},
                   {w(TagField::Artist, "Art"), w(TagField::Album, "Alb")}}));

// Joins the two steps tested above, with the format taken from the engine. "07 - Intro" splits
// into "07" and "Intro", and for ID3v1 the track becomes "7". The name is given without its
// extension.
TEST(NamingTagFromFileName, SplitsByTheEnginesFileFormat) {
    RecordingNotifier notifier;
    NamingEngine engine(notifier);
    engine.setFileFormat(parsedFileFormat("<Track> - <Title>"));
    EXPECT_EQ(engine.valuesFromFileName(QStringLiteral("07 - Intro"), TagSide::Id3v1),
              (QList<FieldWrite>{w(TagField::Track, "7"), w(TagField::Title, "Intro")}));
}

} // namespace
