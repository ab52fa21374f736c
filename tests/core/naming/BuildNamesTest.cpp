// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/NameText.h"
#include "core/naming/NamingEngine.h"
#include "support/ParsedFormats.h"
#include "support/QtPrint.h"
#include "support/RecordingNotifier.h"
#include "support/TagRecordBuilder.h"

#include <gtest/gtest.h>

namespace {

// The first text goes before numbers of one digit and the second before those of two, so 7 becomes
// "07", 42 becomes "042" and 100 stays as it is. They need not be zeros; the tables also use "#"
// and "x" to tell which of them was taken.
RenameOptions leadZeros(const char* first = "0", const char* second = "0") {
    RenameOptions options;
    options.leadZeros = true;
    options.leadZero1 = QString::fromUtf8(first);
    options.leadZero2 = QString::fromUtf8(second);
    return options;
}

// One format applied to one tag. The message count comes last and defaults to zero, so a row has
// to name it just where the engine should complain.
struct FileNameCase {
    const char* format;
    TagVersion version;
    TagTexts tags;
    RenameOptions options;
    const char* expected;
    int renameMessages = 0;
};

// googletest finds this by its name and argument type and uses it in failure messages, instead of
// dumping the bytes of the struct.
void PrintTo(const FileNameCase& c, std::ostream* os) {
    *os << caseLabel(c.format) << " to " << caseLabel(c.expected);
}

// The engine keeps the file format as state, so it must be set before the name is asked for. The
// version picks the record type and with it the overload, and the two follow different rules for
// tracks and genres.
QString buildWith(NamingEngine& engine, const FileNameCase& c) {
    engine.setFileFormat(parsedFileFormat(c.format));
    return c.version == TagVersion::V1
               ? engine.fileNameFor(recordOf<Id3v1Record>(c.tags), c.options)
               : engine.fileNameFor(recordOf<Id3v2Record>(c.tags), c.options);
}

class NamingBuildFileName : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(NamingBuildFileName, JoinsTheFieldsTheFormatNames) {
    const FileNameCase& c = GetParam();
    RecordingNotifier notifier;
    NamingEngine engine(notifier);
    EXPECT_EQ(buildWith(engine, c), QString::fromUtf8(c.expected));
    // Builds a list of that many equal messages. For zero it is empty, so an unexpected message
    // fails the row as well.
    EXPECT_EQ(notifier.messages,
              QStringList(c.renameMessages, QStringLiteral("Error in Renaming")));
}

constexpr TagVersion V1 = TagVersion::V1;
constexpr TagVersion V2 = TagVersion::V2;
const char* const kArtistTitle = "<Artist> - <Title>";
const char* const kTrackTitle = "<Track> - <Title>";

// A separator belongs to the field before it: without an artist " - " goes too and "T.mp3" is
// left, while without a title it stays and gives "A -.mp3". If nothing can be filled in, the
// result is empty and not a bare ".mp3". The slash in "3/12 - T.mp3" shows that fileNameFor does
// not strip forbidden characters; cleanFileName, tested below, does that.
INSTANTIATE_TEST_SUITE_P(
    Records, NamingBuildFileName,
    ::testing::Values(
        FileNameCase{kArtistTitle, V1, {.artist = "A", .title = "T"}, {}, "A - T.mp3"},
        FileNameCase{kArtistTitle, V2, {.artist = "A  ", .title = "T\t"}, {}, "A - T.mp3"},
        // An empty field drops its separator too; the trailing blank is then trimmed.
        FileNameCase{kArtistTitle, V1, {.artist = "A"}, {}, "A -.mp3"},
        FileNameCase{kArtistTitle, V2, {.title = "T"}, {}, "T.mp3"},
        FileNameCase{kArtistTitle, V1, {}, {}, ""},
        FileNameCase{kArtistTitle, V1, {.artist = "A", .title = "T", .noTag = true}, {}, ""},
        FileNameCase{kArtistTitle, V2, {.artist = "A", .title = "T", .noTag = true}, {}, ""},
        FileNameCase{
            "(<Year>) <Album>!", V1, {.album = "Al", .year = "1999"}, {}, "(1999) Al!.mp3"},
        FileNameCase{"<Ignore> - <Comment>", V1, {.comment = "C"}, {}, "C.mp3"},
        // Track numbers: ID3v1.1 keeps the number's text, 0 means no track.
        FileNameCase{kTrackTitle, V1, {.title = "T", .track = "7"}, leadZeros(), "07 - T.mp3"},
        FileNameCase{kTrackTitle, V1, {.title = "T", .track = "42"}, leadZeros(), "042 - T.mp3"},
        FileNameCase{kTrackTitle, V1, {.title = "T", .track = "100"}, leadZeros(), "100 - T.mp3"},
        FileNameCase{
            kTrackTitle, V1, {.title = "T", .track = "42"}, leadZeros("0", ""), "42 - T.mp3"},
        FileNameCase{kTrackTitle, V1, {.title = "T", .track = "7"}, {}, "7 - T.mp3"},
        FileNameCase{kTrackTitle, V1, {.title = "T", .track = "0"}, leadZeros(), "T.mp3"},
        // ID3v2.x: any text counts; with leading zeros only the number is kept.
        FileNameCase{kTrackTitle, V2, {.title = "T", .track = "0"}, {}, "0 - T.mp3"},
        FileNameCase{kTrackTitle, V2, {.title = "T", .track = "0"}, leadZeros(), "00 - T.mp3"},
        FileNameCase{kTrackTitle, V2, {.title = "T", .track = "3/12"}, {}, "3/12 - T.mp3"},
        FileNameCase{
            kTrackTitle, V2, {.title = "T", .track = "3/12"}, leadZeros("#"), "#3 - T.mp3"},
        FileNameCase{
            kTrackTitle, V2, {.title = "T", .track = "12 "}, leadZeros("", "x"), "x12 - T.mp3"},
        FileNameCase{kTrackTitle, V2, {.title = "T"}, leadZeros(), "T.mp3"},
        // "<Genre>" has no place in a file name: a message, and the rest is built.
        FileNameCase{"<Artist> - <Genre>", V1, {.artist = "A", .genre = "Rock"}, {}, "A -.mp3", 1},
        FileNameCase{
            "<Genre> - <Title> - <Genre>", V2, {.title = "T", .genre = "Rock"}, {}, "T -.mp3", 2}));

TEST(NamingBuildFileName, CutsTo239CharactersBeforeTheExtension) {
    RecordingNotifier notifier;
    NamingEngine engine(notifier);
    engine.setFileFormat(parsedFileFormat("<Title>"));
    Id3v1Record record;
    record.title = QString(300, QLatin1Char('a'));
    EXPECT_EQ(engine.fileNameFor(record, {}), QString(239, QLatin1Char('a')) + ".mp3");

    // A blank at the cut is trimmed away.
    record.title = QString(238, QLatin1Char('a')) + QStringLiteral(" b");
    // The title has 240 characters. The cut to 239 takes the "b" and leaves the blank at the end,
    // so trimming has to come after cutting, and 238 remain.
    EXPECT_EQ(engine.fileNameFor(record, {}), QString(238, QLatin1Char('a')) + ".mp3");
}

// The expected number counts whole characters and not UTF-16 units, of which the emoji needs two.
struct WideCase {
    const char* character;
    qsizetype expectedCharacters;
};

void PrintTo(const WideCase& c, std::ostream* os) {
    *os << caseLabel(c.character);
}

class NamingNameByteLimit : public ::testing::TestWithParam<WideCase> {};

TEST_P(NamingNameByteLimit, WholeNameFits255BytesAtACharacterBoundary) {
    const QString one = QString::fromUtf8(GetParam().character);
    RecordingNotifier notifier;
    NamingEngine engine(notifier);
    engine.setFileFormat(parsedFileFormat("<Title>"));
    Id3v2Record record;
    // For the first two characters 200 is below the limit of 239 characters, so it is the byte
    // limit that has to cut: 200 times "é" is already 400 bytes.
    record.title = one.repeated(200);

    const QString name = engine.fileNameFor(record, {});
    EXPECT_LE(name.toUtf8().size(), 255);
    EXPECT_EQ(name, one.repeated(GetParam().expectedCharacters) + ".mp3");
    // Half a surrogate pair does not survive the way to UTF-8 and back, so this fails if the cut
    // went through a character.
    EXPECT_EQ(QString::fromUtf8(name.toUtf8()), name);

    const QString folder = engine.folderNameFor(parsedFileFormat("<Title>"), record, {});
    EXPECT_LE(folder.toUtf8().size(), 255);
    // The first condition rules out an empty name, which the second would accept. The division
    // rounds down, so a leftover half character makes the comparison fail.
    EXPECT_TRUE(folder.startsWith(one) && folder == one.repeated(folder.size() / one.size()));
}

// Each count is the largest that fits with the four bytes of ".mp3". One more would give 256 bytes
// in all three rows: 126 * 2 + 4, 84 * 3 + 4 and 63 * 4 + 4.
INSTANTIATE_TEST_SUITE_P(Utf8, NamingNameByteLimit,
                         ::testing::Values(WideCase{"é", 125},  // 2 bytes: 250 + 4
                                           WideCase{"€", 83},   // 3 bytes: 249 + 4
                                           WideCase{"😀", 62})); // 4 bytes, a surrogate pair

// The level is parsed as a directory format, so the row must describe exactly one level.
struct FolderNameCase {
    const char* level;
    TagVersion version;
    TagTexts tags;
    const char* expected;
    int renameMessages = 0;
};

void PrintTo(const FolderNameCase& c, std::ostream* os) {
    *os << caseLabel(c.level) << " to " << caseLabel(c.expected);
}

class NamingBuildFolderName : public ::testing::TestWithParam<FolderNameCase> {};

TEST_P(NamingBuildFolderName, GivesOneSafeFolderName) {
    const FolderNameCase& c = GetParam();
    RecordingNotifier notifier;
    NamingEngine engine(notifier);
    const DirectoryFormat format = parsedDirFormat(c.level);
    // Has to end the test when it fails, because the next line takes the first level without a
    // further check.
    ASSERT_EQ(format.m_levels.size(), 1);
    const FilenameFormat& level = format.m_levels[0];

    const QString name =
        c.version == TagVersion::V1
            ? engine.folderNameFor(level, recordOf<Id3v1Record>(c.tags), leadZeros())
            : engine.folderNameFor(level, recordOf<Id3v2Record>(c.tags), leadZeros());
    EXPECT_EQ(name, QString::fromUtf8(c.expected));
    // A slash left in the name would split one level into two folders, so this is checked apart
    // from the expected text.
    EXPECT_FALSE(name.contains(QLatin1Char('/')));
    EXPECT_EQ(notifier.messages,
              QStringList(c.renameMessages, QStringLiteral("Error in Renaming")));
}

// Slashes go first and dots are judged afterwards. " ./. " shrinks to "..", which is dots alone
// and gives an empty name, while "../../etc" becomes "....etc", whose leading dots turn into
// underscores. A level of plain text needs no tag, so "Literal" survives a record without one.
INSTANTIATE_TEST_SUITE_P(
    Levels, NamingBuildFolderName,
    ::testing::Values(FolderNameCase{"<Artist>", V1, {.artist = "AC/DC"}, "ACDC"},
                      FolderNameCase{
                          "<Artist>", V2, {.artist = "a\\b:c*d?e\"f<g>h|i"}, "abcdefghi"},
                      FolderNameCase{"<Artist>", V2, {.artist = "Tab\tbed"}, "Tabbed"},
                      // Dots only would name the folder itself or its parent.
                      FolderNameCase{"<Artist>", V1, {.artist = ".."}, ""},
                      FolderNameCase{"<Artist>", V2, {.artist = "."}, ""},
                      FolderNameCase{"<Artist>", V2, {.artist = " ./. "}, ""},
                      FolderNameCase{"<Album>", V2, {.album = "../../etc"}, "____etc"},
                      FolderNameCase{"<Artist>", V1, {.artist = "A", .noTag = true}, ""},
                      FolderNameCase{"<Year> - <Album>", V1, {.album = "Al"}, "Al"},
                      FolderNameCase{"<Track>", V2, {.track = "4/9"}, "04"},
                      FolderNameCase{"Literal", V1, {.noTag = true}, "Literal"},
                      // ID3v1.1 genres are names of a fixed list and may name folders.
                      FolderNameCase{"<Genre>", V1, {.genre = "Rock"}, "Rock"},
                      FolderNameCase{"<Genre>", V2, {.genre = "Rock"}, "", 1}));

TEST(NamingBuildFolderChain, StartsAtTheFilesFolderOrTheFixedRoot) {
    RecordingNotifier notifier;
    NamingEngine engine(notifier);
    // The song lies in /m/X/, so that folder must come first in each chain whose format does not
    // start with a slash.
    const auto chainOf = [&](const char* format, const TagTexts& tags) {
        return engine.folderChainFor(parsedDirFormat(format), recordOf<Id3v1Record>(tags),
                                     QStringLiteral("/m/X/f.mp3"), {});
    };
    const TagTexts tags{.artist = "A", .album = "B"};

    EXPECT_EQ(chainOf("<Current Folder>/<Artist>/<Album>/", tags),
              (QStringList{"/m/X/", "A", "B"}));
    // An absolute format ignores the song's folder. The empty first entry stands for the root, and
    // each fixed folder becomes an entry of its own.
    EXPECT_EQ(chainOf("/srv/music/<Artist>/<Album>/", tags),
              (QStringList{"", "srv", "music", "A", "B"}));
    EXPECT_EQ(chainOf("<Current Folder>/Sorted/<Artist>/", tags),
              (QStringList{"/m/X/", "Sorted", "A"}));
    // A level without a value stays in the chain as an empty entry, so the levels behind it keep
    // their positions. The caller has to expect empty entries that do not mean the root.
    EXPECT_EQ(chainOf("<Artist>/<Album>/", {.album = "B"}), (QStringList{"/m/X/", "", "B"}));
    // The closing slash may be missing; the last level is still taken.
    EXPECT_EQ(chainOf("/<Artist>", tags), (QStringList{"", "A"}));
}

struct CleanCase {
    const char* name;
    const char* expected;
};

void PrintTo(const CleanCase& c, std::ostream* os) {
    *os << caseLabel(c.expected);
}

class NamingCleanFileName : public ::testing::TestWithParam<CleanCase> {};

// Works on the finished name with its extension, and needs neither an engine nor a tag.
TEST_P(NamingCleanFileName, RemovesWhatNamesCannotHold) {
    EXPECT_EQ(cleanFileName(QString::fromUtf8(GetParam().name)),
              QString::fromUtf8(GetParam().expected));
}

// The first row holds all nine forbidden characters, and they are dropped without a replacement.
// Control characters go too, but a blank inside the name stays and those at the ends are trimmed.
// Letters and dashes outside ASCII are kept. A name made of forbidden characters alone comes back
// empty.
INSTANTIATE_TEST_SUITE_P(Names, NamingCleanFileName,
                         ::testing::Values(CleanCase{"a/b\\c:d*e?f\"g<h>i|j.mp3", "abcdefghij.mp3"},
                                           CleanCase{"\tname\x01\x1f x.mp3 ", "name x.mp3"},
                                           CleanCase{"  Björk – Jóga.mp3", "Björk – Jóga.mp3"},
                                           CleanCase{"already clean.mp3", "already clean.mp3"},
                                           CleanCase{"///", ""}));

} // namespace
