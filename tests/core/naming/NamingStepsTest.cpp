// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/NamingSteps.h"

#include "core/base/ErrorStatus.h"
#include "core/base/FileError.h"
#include "core/base/InputError.h"
#include "core/naming/PathText.h"
#include "support/Fixtures.h"
#include "support/ParsedFormats.h"
#include "support/QtPrint.h"
#include "support/RecordingNotifier.h"
#include "support/TagRecordBuilder.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Runs a step and gives the errno it failed with, or 0.
template <typename Step> int errnoOf(Step&& step) {
    // Only SystemError is turned into a number; an unrelated exception passes through and fails
    // the test that ran the step.
    try {
        step();
    } catch (const SystemError& e) {
        return e.m_error;
    }
    return 0;
}

// Gives each test its own folder, engine, options and stream data. A test first sets the file or
// folder format on the engine, then writes its files and calls a step with a tag record. The step
// returns the path the file ended up at, or throws, and the test then looks at the folder itself
// to see what was moved, created, removed or left alone.
class NamingSteps : public ::testing::Test {
protected:
    NamingSteps() : engine(notifier) {}

    // Tests pass paths such as "X/1.mp3" without creating X first, so they count on writeFile to
    // make the parent folders.
    QString mp3(const QString& relative) {
        const QString path = dir.file(relative);
        fixtures::writeFile(path, audio);
        return path;
    }
    void useFileFormat(const char* text) { engine.setFileFormat(parsedFileFormat(text)); }
    void useDirFormat(const QString& text) { engine.setDirFormat(parsedDirFormat(text)); }
    bool exists(const QString& relative) const { return QFileInfo::exists(dir.file(relative)); }

    fixtures::TempDir dir;
    // Has to stay above engine: members are constructed in order of declaration, and the engine is
    // given the notifier in its constructor.
    RecordingNotifier notifier;
    NamingEngine engine;
    // As constructed it appends nothing to a name; tests that want the bitrate or mode switch them
    // on.
    RenameOptions options;
    MpegRecord mpeg;
    const QByteArray audio = fixtures::mpegFrames(2);
};

TEST_F(NamingSteps, RenameBuildsTheNameInTheSameFolder) {
    useFileFormat("<Artist> - <Title>");
    const QString path = mp3("old name.mp3");
    const auto record = recordOf<Id3v1Record>({.artist = "AC/DC", .title = "What? Now"});

    const QString renamed = renameFileByFormat(path, record, mpeg, engine, options);
    // Characters that a file name may not hold are dropped, not replaced: "AC/DC" becomes "ACDC"
    // and "What? Now" becomes "What Now".
    EXPECT_EQ(renamed, dir.file("ACDC - What Now.mp3"));
    EXPECT_EQ(fixtures::readFile(renamed), audio);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(NamingSteps, RenameAppendsBitrateThenMode) {
    useFileFormat("<Title>");
    mpeg.bitrate = QStringLiteral("128 kbps");
    mpeg.mode = QStringLiteral("Joint Stereo");
    options.appendBitrate = options.appendMode = true;
    const QString path = mp3("a.mp3");

    const QString renamed =
        renameFileByFormat(path, recordOf<Id3v2Record>({.title = "T"}), mpeg, engine, options);
    EXPECT_EQ(renamed, dir.file("T - 128 kbps - Joint Stereo.mp3"));
}

TEST_F(NamingSteps, LongNameGivesWayToTheAppendedTextWithin255Bytes) {
    useFileFormat("<Title>");
    mpeg.bitrate = QStringLiteral("320 kbps");
    options.appendBitrate = true;
    const auto record = recordOf<Id3v2Record>({.title = "é"});
    Id3v2Record longTitle = record;
    // "é" takes two bytes in UTF-8, so the title has 460 bytes. With the 15 of " - 320 kbps.mp3"
    // the name would be 245 characters long, so a limit counted in characters would let it pass.
    longTitle.title = QStringLiteral("é").repeated(230);

    const PlannedMove plan = planRenameByFormat(mp3("a.mp3"), longTitle, mpeg, engine, options);
    const QString name = QFileInfo(plan.target).fileName();
    EXPECT_LE(name.toUtf8().size(), 255);
    // The title is what gets shortened: at most 240 bytes, or 120 "é", are left for it. The last
    // "é" must be whole and the appended text complete.
    EXPECT_TRUE(name.endsWith(QStringLiteral("é - 320 kbps.mp3")));
    // Carrying out the plan shows that the file system accepts a name of this length.
    EXPECT_EQ(applyMove(plan), plan.target);
}

TEST_F(NamingSteps, RenameNeverReplacesAnExistingFile) {
    useFileFormat("<Title>");
    const QString first = mp3("1.mp3");
    const QString second = mp3("2.mp3");
    const auto record = recordOf<Id3v1Record>({.title = "Same"});

    EXPECT_EQ(renameFileByFormat(first, record, mpeg, engine, options), dir.file("Same.mp3"));
    EXPECT_EQ(errnoOf([&] { renameFileByFormat(second, record, mpeg, engine, options); }), EEXIST);
    EXPECT_TRUE(QFileInfo::exists(second));
    EXPECT_EQ(fixtures::readFile(dir.file("Same.mp3")), audio);
}

TEST_F(NamingSteps, RenameWithoutANameFailsAndKeepsTheFile) {
    useFileFormat("<Artist> - <Title>");
    const QString path = mp3("keep.mp3");
    // Four ways to end up without a name: a record marked as having no tag, empty fields, a title
    // of dots only, and one whose characters are all illegal. The " - " of the format does not
    // count as a name.
    for (const TagTexts& tags : {TagTexts{.artist = "A", .noTag = true}, TagTexts{},
                                 TagTexts{.title = ".."}, TagTexts{.title = "???"}}) {
        try {
            renameFileByFormat(path, recordOf<Id3v1Record>(tags), mpeg, engine, options);
            // Reached only when the rename did not throw.
            ADD_FAILURE() << "renamed";
        } catch (const InputError& e) {
            EXPECT_EQ(e.m_reason, noNameFromTagsText());
        }
        EXPECT_TRUE(QFileInfo::exists(path));
    }
}

// A leading dot would hide the file, so each one becomes an underscore. In "  ..x" the blanks go
// first and the two dots behind them turn into "__x". Dots further in stay, which is why "C." ends
// in "C..mp3". A lone surrogate has no UTF-8 form and becomes U+FFFD.
TEST_F(NamingSteps, NamesFromTagsAreNeverHiddenAndAlwaysUtf8) {
    useFileFormat("<Artist> - <Title>");
    const struct {
        const char* name;
        QString artist;
        QString title;
        QString want;
    } cases[] = {
        {"leading dot", QStringLiteral(".38 Special"), QStringLiteral("Song"),
         QStringLiteral("_38 Special - Song.mp3")},
        {"leading dots after blanks", QStringLiteral("  ..x"), QStringLiteral("y"),
         QStringLiteral("__x - y.mp3")},
        {"dot inside stays", QStringLiteral("A.B"), QStringLiteral("C."),
         QStringLiteral("A.B - C..mp3")},
        {"lone surrogate", QStringLiteral("A") + QChar(0xDCFF), QStringLiteral("B"),
         QStringLiteral("A\uFFFD - B.mp3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew on each pass, because the rename before took the file away.
        const QString path = mp3(QStringLiteral("in.mp3"));
        Id3v1Record record;
        record.artist = c.artist;
        record.title = c.title;
        EXPECT_EQ(fileNameOf(renameFileByFormat(path, record, mpeg, engine, options)), c.want);
        QFile::remove(dir.file(c.want));
    }
}

// Here the target exists because it is the source itself, so the rule against replacing files must
// not turn this into EEXIST.
TEST_F(NamingSteps, RenameToTheCurrentNameSucceedsUnchanged) {
    useFileFormat("<Title>");
    const QString path = mp3("T.mp3");
    EXPECT_EQ(
        renameFileByFormat(path, recordOf<Id3v1Record>({.title = "T"}), mpeg, engine, options),
        path);
    EXPECT_EQ(fixtures::readFile(path), audio);
}

TEST_F(NamingSteps, VanishedFileIsAFileError) {
    useFileFormat("<Title>");
    const auto record = recordOf<Id3v1Record>({.title = "T"});
    EXPECT_THROW(renameFileByFormat(dir.file("gone.mp3"), record, mpeg, engine, options),
                 FileError);
}

TEST_F(NamingSteps, DryRunPlanIsWhatTheRealRunDoesAndTouchesNothing) {
    useFileFormat("<Title>");
    useDirFormat(dir.path() + "/lib/<Artist>/");
    const QString path = mp3("in/a.mp3");
    const auto record = recordOf<Id3v2Record>({.artist = "A", .title = "T"});

    const PlannedMove rename = planRenameByFormat(path, record, mpeg, engine, options);
    // Plans from a path at which no file exists yet, so planning must not ask for the source. This
    // is how a dry run can chain both steps.
    const PlannedMove move = planMoveByDirFormat(rename.target, record, engine, options);
    // Parents come before their children, the order in which they can be created.
    EXPECT_EQ(missingFolders(move), (QStringList{dir.file("lib"), dir.file("lib/A")}));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(exists("lib"));

    // The real steps run in the same order, and each must end exactly where its plan said.
    const QString renamed = renameFileByFormat(path, record, mpeg, engine, options);
    EXPECT_EQ(renamed, rename.target);
    EXPECT_EQ(moveByDirFormat(renamed, record, engine, options), move.target);
    EXPECT_EQ(move.target, dir.file("lib/A/T.mp3"));
}

// The two songs share the artist folder: the first move creates X/A and X/A/B, the second finds
// X/A in place and adds only C beside B.
TEST_F(NamingSteps, MoveIntoTheDefaultChainBelowTheCurrentFolder) {
    useDirFormat(QStringLiteral("<Current Folder>\\<Artist>\\<Album>\\"));
    const QString first = mp3("X/1.mp3");
    const QString second = mp3("X/2.mp3");

    EXPECT_EQ(moveByDirFormat(first, recordOf<Id3v1Record>({.artist = "A", .album = "B"}), engine,
                              options),
              dir.file("X/A/B/1.mp3"));
    EXPECT_EQ(moveByDirFormat(second, recordOf<Id3v1Record>({.artist = "A", .album = "C"}), engine,
                              options),
              dir.file("X/A/C/2.mp3"));
    EXPECT_TRUE(exists("X/A/B/1.mp3"));
    EXPECT_TRUE(exists("X")); // the folder the files came from is never removed
}

// Without an artist the album folder sits directly in X. With no tag at all both levels vanish,
// the target is the file's own path, and the move returns it unchanged.
TEST_F(NamingSteps, LevelsWithoutTextAddNoFolder) {
    useDirFormat(QStringLiteral("<Current Folder>/<Artist>/<Album>/"));
    const QString a = mp3("X/a.mp3");
    const QString b = mp3("X/b.mp3");
    EXPECT_EQ(moveByDirFormat(a, recordOf<Id3v2Record>({.album = "B"}), engine, options),
              dir.file("X/B/a.mp3"));
    EXPECT_EQ(
        moveByDirFormat(b, recordOf<Id3v2Record>({.artist = "A", .noTag = true}), engine, options),
        b);
}

TEST_F(NamingSteps, LiteralLevelSitsBetweenTheCurrentFolderAndTheArtist) {
    useDirFormat(QStringLiteral("<Current Folder>/Sorted/<Artist>/"));
    const QString path = mp3("X/a.mp3");
    EXPECT_EQ(moveByDirFormat(path, recordOf<Id3v1Record>({.artist = "A"}), engine, options),
              dir.file("X/Sorted/A/a.mp3"));
}

// Values that look like paths must not act as paths. The artist ".." and the album "../../.." add
// no folder, and the title "/etc/x" loses its slashes and becomes the single folder "etcx".
TEST_F(NamingSteps, TagValuesCannotLeaveTheChain) {
    useDirFormat(QStringLiteral("<Current Folder>/<Artist>/<Album>/<Title>/"));
    const QString path = mp3("X/a.mp3");
    const auto record =
        recordOf<Id3v1Record>({.artist = "..", .title = "/etc/x", .album = "../../.."});

    const QString moved = moveByDirFormat(path, record, engine, options);
    EXPECT_EQ(moved, dir.file("X/etcx/a.mp3"));
    // cleanPath would resolve any ".." or doubled slash, so an unchanged result proves that none
    // is left in the path.
    EXPECT_EQ(QDir::cleanPath(moved), moved);
}

// Neither the root's own folders, new and new/music, nor the artist level exist beforehand, so the
// move has to create all three.
TEST_F(NamingSteps, FixedRootThatDoesNotExistIsCreated) {
    useDirFormat(dir.path() + "/new/music/<Artist>");
    const QString path = mp3("in/a.mp3");
    EXPECT_EQ(moveByDirFormat(path, recordOf<Id3v1Record>({.artist = "A"}), engine, options),
              dir.file("new/music/A/a.mp3"));
    EXPECT_EQ(fixtures::readFile(dir.file("new/music/A/a.mp3")), audio);
    EXPECT_TRUE(exists("in")); // outside the chain's root: left alone even when empty
}

// Cleaning up applies when the new folder lies above the old one. From lib/A/x/y to lib/A, the
// emptied y and x go and the climb ends at A, where the file now is.
TEST_F(NamingSteps, FoldersEmptiedByAMoveUpAreRemovedUpToTheNewFolder) {
    useDirFormat(dir.path() + "/lib/<Artist>/");
    const QString deep = mp3("lib/A/x/y/a.mp3");
    const QString sideways = mp3("lib/old/deep/c.mp3");
    const QString up = mp3("lib/up/b.mp3");
    fixtures::writeFile(dir.file("lib/A/keep.txt"), "x");

    EXPECT_EQ(moveByDirFormat(deep, recordOf<Id3v1Record>({.artist = "A"}), engine, options),
              dir.file("lib/A/a.mp3"));
    EXPECT_FALSE(exists("lib/A/x"));
    EXPECT_TRUE(exists("lib/A/keep.txt"));

    // A move sideways leaves the folder it emptied where it is.
    EXPECT_EQ(moveByDirFormat(sideways, recordOf<Id3v1Record>({.artist = "A"}), engine, options),
              dir.file("lib/A/c.mp3"));
    EXPECT_TRUE(exists("lib/old/deep"));

    // Without a tag the file moves up to the root itself; the root stays.
    EXPECT_EQ(moveByDirFormat(up, recordOf<Id3v1Record>({.noTag = true}), engine, options),
              dir.file("lib/b.mp3"));
    EXPECT_FALSE(exists("lib/up"));
    EXPECT_TRUE(exists("lib"));
}

TEST_F(NamingSteps, MoveNeverReplacesAnExistingFile) {
    useDirFormat(QStringLiteral("<Current Folder>/<Artist>/"));
    const QString path = mp3("X/a.mp3");
    fixtures::writeFile(dir.file("X/A/a.mp3"), "keep me");

    EXPECT_EQ(errnoOf([&] {
                  moveByDirFormat(path, recordOf<Id3v1Record>({.artist = "A"}), engine, options);
              }),
              EEXIST);
    EXPECT_EQ(fixtures::readFile(path), audio);
    EXPECT_EQ(fixtures::readFile(dir.file("X/A/a.mp3")), QByteArray("keep me"));
}

TEST_F(NamingSteps, FailedMoveRemovesTheFoldersItCreated) {
    // The chain would need X/A and X/A/B, but no file was ever written at the source path, so the
    // move itself fails.
    useDirFormat(QStringLiteral("<Current Folder>/<Artist>/<Album>/"));
    QDir().mkpath(dir.file("X"));
    const auto record = recordOf<Id3v1Record>({.artist = "A", .album = "B"});

    EXPECT_EQ(errnoOf([&] { moveByDirFormat(dir.file("X/gone.mp3"), record, engine, options); }),
              ENOENT);
    // Covers X/A/B as well, which could not exist without its parent.
    EXPECT_FALSE(exists("X/A"));
}

TEST_F(NamingSteps, FolderThatCannotBeCreatedIsTheFailure) {
    useDirFormat(QStringLiteral("<Current Folder>/<Artist>/<Album>/"));
    const QString path = mp3("X/a.mp3");
    // A plain file takes the place of a folder, so B cannot be created below it. The error from
    // that step, ENOTDIR, must reach the caller.
    fixtures::writeFile(dir.file("X/A"), "a file where the artist folder goes");

    EXPECT_EQ(errnoOf([&] {
                  moveByDirFormat(path, recordOf<Id3v1Record>({.artist = "A", .album = "B"}),
                                  engine, options);
              }),
              ENOTDIR);
    EXPECT_TRUE(QFileInfo::exists(path));
}

// Both paths are refused while planning, before anything on disk is touched: one is relative, the
// other has the wrong extension.
TEST_F(NamingSteps, OnlyAbsoluteMp3PathsAreTouched) {
    useFileFormat("<Title>");
    const auto record = recordOf<Id3v1Record>({.title = "T"});
    for (const QString& path : {QStringLiteral("relative/a.mp3"), dir.file("a.txt")})
        EXPECT_EQ(errnoOf([&] { planRenameByFormat(path, record, mpeg, engine, options); }),
                  EINVAL);
}

// A stand-in for case correction with its file-name steps that matter here.
QString simpleCase(const QString& text) {
    // Underscores and "%20" turn into blanks before simplified() runs, so that blanks made this
    // way are collapsed and trimmed too. "MY_SONG%20two  " becomes "MY SONG two", then "my song
    // two", then "My song two".
    QString out = text;
    out.replace(QLatin1Char('_'), QLatin1Char(' '));
    out.replace(QStringLiteral("%20"), QStringLiteral(" "));
    out = out.simplified().toLower();
    // An empty text has no first character to raise.
    if (!out.isEmpty())
        out[0] = out[0].toUpper();
    return out;
}

TEST_F(NamingSteps, CleanRenamesByTheCaseRulesWithALowerCaseExtension) {
    const QString path = mp3("MY_SONG%20two  .MP3");
    // The case function sees the name without its extension: otherwise the blanks before ".MP3"
    // would shrink to one instead of vanishing.
    EXPECT_EQ(cleanOneFileName(path, simpleCase), dir.file("My song two.mp3"));
    EXPECT_EQ(fixtures::readFile(dir.file("My song two.mp3")), audio);

    const QString clean = dir.file("My song two.mp3");
    // A name that is already right comes back as it is, so cleaning twice does no harm.
    EXPECT_EQ(cleanOneFileName(clean, simpleCase), clean);
}

// Needs a file system that tells upper from lower case, since Song.mp3 and SONG.mp3 have to exist
// side by side.
TEST_F(NamingSteps, CleanNeverReplacesAndNeverLeavesTheFolder) {
    const QString taken = mp3("Song.mp3");
    const QString other = mp3("SONG.mp3");
    EXPECT_EQ(errnoOf([&] { cleanOneFileName(other, simpleCase); }), EEXIST);
    EXPECT_EQ(fixtures::readFile(taken), audio);
    EXPECT_TRUE(QFileInfo::exists(other));

    const QString path = mp3("a.mp3");
    // The slash is dropped from what the function returns, so "../x" becomes the plain name "..x"
    // in the same folder. Leading dots stay here, unlike in names built from tags.
    EXPECT_EQ(cleanOneFileName(path, [](const QString&) { return QStringLiteral("../x"); }),
              dir.file("..x.mp3"));
    const QString kept = dir.file("..x.mp3");
    // A result of dots only, or an empty one, gives no usable name, so the file keeps the one it
    // has.
    EXPECT_EQ(cleanOneFileName(kept, [](const QString&) { return QStringLiteral(".."); }), kept);
    EXPECT_EQ(cleanOneFileName(kept, [](const QString&) { return QString(); }), kept);
}

// Uses the overload that takes word lists instead of a function. Even with default-constructed
// lists, each word of this name starts with a capital and the extension is lowered.
TEST_F(NamingSteps, CleanUsesTheCaseCorrectionOfTags) {
    const QString path = mp3("the_beatles_-_let%20it%20be.MP3");
    EXPECT_EQ(cleanOneFileName(path, CaseWordLists{}), dir.file("The Beatles - Let It Be.mp3"));
}

} // namespace
