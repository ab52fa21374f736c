// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/BatchCommands.h"
#include "core/batch/BatchRefresh.h"
#include "core/naming/NamingMessages.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/ReadOneFile.h"
#include "support/Fixtures.h"
#include "support/ParsedFormats.h"
#include "support/RecordingNotifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>

namespace {

using fixtures::writeFile;

// Audio without a tag. A file that still equals these bytes has had nothing written to it.
const QByteArray kAudio = fixtures::mpegFrames(2);

// A store whose ID3v2.x records say what the test wants, over files made by the test.
struct Folder {
    fixtures::TempDir dir;
    TrackStore store;

    QString path(const QString& name) const { return dir.file(name); }

    // The artist and title go into the store's record only; the file on disk holds no tag. With
    // both empty the record says that there is no tag. Tests call linkRecords() once, after the
    // last file is added.
    void add(const QString& name, const QString& artist, const QString& title) {
        writeFile(path(name), kAudio);
        Id3v2Record v2;
        v2.artist = artist;
        v2.title = title;
        v2.noTag = artist.isEmpty() && title.isEmpty();
        store.appendFile({name, path(name)}, {}, v2, {});
    }
};

// What one file's report said. Comparing whole lists of these checks the order of the files, their
// targets and their errors together.
struct Line {
    QString from, to;
    ErrorStatus status;
    friend bool operator==(const Line&, const Line&) = default;
};

QList<Line> runJob(Folder& f, const BatchJob& job) {
    QList<Line> lines;
    BatchHooks hooks;
    hooks.refresh = refreshFileRecords;
    hooks.fileDone = [&](const BatchFileReport& r) {
        // A report with a plan gives that, any other gives the new path. A dry run therefore
        // equals the real run only if its plan is the very path the file later gets.
        lines.append({r.path, r.plan.isEmpty() ? r.newPath : r.plan, r.status});
    };
    runBatch(f.store, TrackList::Id3v2, allRows(f.store, TrackList::Id3v2), job, hooks);
    return lines;
}

// Files 1 and 2 both want "Band - Song.mp3": the first gets it, the second fails with EEXIST. File
// 3 has nothing to build a name from, and the name file 4 wants is already on disk.
TEST(NamingJobs, RenameDryRunForetellsTheRealRun) {
    Folder f;
    f.add("1.mp3", "Band", "Song");
    f.add("2.mp3", "Band", "Song"); // collides with the first
    f.add("3.mp3", "", "");         // no tag, no name
    writeFile(f.path("Taken - It.mp3"), "other");
    f.add("4.mp3", "Taken", "It"); // target exists
    f.store.linkRecords();
    RenameInput input;
    input.side = TagSide::Id3v2;
    input.useFileFormat = true;
    input.fileFormat = parsedFileFormat(QStringLiteral("<Artist> - <Title>"));

    // The dry run goes first, while the files still have their old names. At that time "Band -
    // Song.mp3" is not on disk, so the failure of 2.mp3 can only be foretold from the name planned
    // for 1.mp3.
    const QList<Line> dry = runJob(f, renameJob(input, true));
    EXPECT_TRUE(QFile::exists(f.path("1.mp3")));
    const QList<Line> real = runJob(f, renameJob(input, false));
    EXPECT_EQ(dry, real);
    // ASSERT, since the lines below index into the list.
    ASSERT_EQ(real.size(), 4);
    EXPECT_EQ(real[0].to, f.path("Band - Song.mp3"));
    EXPECT_EQ(real[1].status.m_systemError, quint32(EEXIST));
    EXPECT_EQ(real[2].status.text(), QStringLiteral("ERROR: ") + noNameFromTagsText());
    EXPECT_EQ(real[3].status.m_systemError, quint32(EEXIST));
    // A collision names both files.
    EXPECT_TRUE(real[1].status.text().contains(f.path("2.mp3")));
    EXPECT_TRUE(real[1].status.text().contains(f.path("Band - Song.mp3")));
    EXPECT_EQ(fixtures::readFile(f.path("Taken - It.mp3")), QByteArray("other"));
    // The renamed file's row shows its new name in both lists.
    EXPECT_EQ(f.store.findRowByPath(TrackList::Id3v1, f.path("Band - Song.mp3")), 0);
}

// Names in the folder other than the temporary files of a batch, each with its contents.
QMap<QString, QByteArray> contentsOf(const Folder& f) {
    QMap<QString, QByteArray> files;
    // Hidden files are listed too, so a temporary name with a leading dot that stayed behind would
    // show up as an extra entry.
    for (const QString& name : QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, fixtures::readFile(f.path(name)));
    return files;
}

// In a swap a.mp3 wants b.mp3 while that file is still there, and in a cycle no order of direct
// renames works. Each case runs dry and then for real, and the folder's contents show which file
// ended under which name.
TEST(NamingJobs, SwapsAndShiftsOfNamesGoThroughInTwoSteps) {
    const struct {
        const char* name;
        QList<std::pair<QString, QString>> renames; // file -> its title, the new name
        QStringList outside;                        // files not in the batch
        // A failure passes back along the chain: 3.mp3 is outside the batch and stays, so 2.mp3
        // cannot leave its name, and so 1.mp3 cannot take it. Where two files want q.mp3, the
        // first in the list gets it: p.mp3 moves and s.mp3 stays.
        QStringList failing;                        // files that must stay where they are
    } cases[] = {
        {"swap", {{"a.mp3", "b"}, {"b.mp3", "a"}}, {}, {}},
        {"shift by one", {{"1.mp3", "2"}, {"2.mp3", "3"}, {"3.mp3", "4"}}, {}, {}},
        {"shift back", {{"2.mp3", "1"}, {"3.mp3", "2"}, {"4.mp3", "3"}}, {}, {}},
        {"three-way cycle", {{"x.mp3", "y"}, {"y.mp3", "z"}, {"z.mp3", "x"}}, {}, {}},
        {"shift onto a file outside the batch",
         {{"1.mp3", "2"}, {"2.mp3", "3"}},
         {"3.mp3"},
         {"1.mp3", "2.mp3"}},
        {"two files want one name",
         {{"p.mp3", "q"}, {"q.mp3", "r"}, {"s.mp3", "q"}},
         {},
         {"s.mp3"}},
    };
    RenameInput input;
    input.side = TagSide::Id3v2;
    input.useFileFormat = true;
    input.fileFormat = parsedFileFormat(QStringLiteral("<Title>"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        for (const auto& [file, title] : c.renames) {
            f.add(file, "Band", title);
            // Replaces the bytes add() wrote with audio followed by the file's old name. With
            // equal contents a swap that did nothing would look the same as one that worked.
            writeFile(f.path(file), kAudio + file.toUtf8()); // tells the files apart
        }
        for (const QString& file : c.outside)
            writeFile(f.path(file), "outside");
        f.store.linkRecords();
        const QMap<QString, QByteArray> before = contentsOf(f);

        const QList<Line> dry = runJob(f, renameJob(input, true));
        // The dry run must leave both names and contents as they were, or the real run would start
        // from another folder.
        EXPECT_EQ(contentsOf(f), before);
        const QList<Line> real = runJob(f, renameJob(input, false));
        EXPECT_EQ(dry, real);

        // Expected contents by final name. In the swap, b.mp3 must hold the bytes ending in
        // "a.mp3", and a.mp3 those ending in "b.mp3"; a file that fails keeps its own bytes under
        // its old name.
        QMap<QString, QByteArray> want;
        for (const QString& file : c.outside)
            want.insert(file, "outside");
        for (const auto& [file, title] : c.renames) {
            const bool stays = c.failing.contains(file);
            want.insert(stays ? file : title + QStringLiteral(".mp3"), kAudio + file.toUtf8());
        }
        EXPECT_EQ(contentsOf(f), want); // no temporary name is left either
        for (const Line& line : real) {
            const bool fails = c.failing.contains(QFileInfo(line.from).fileName());
            EXPECT_EQ(line.status.isOk(), !fails) << line.from.toStdString();
            if (fails) {
                // The file held up by another's failure reports EEXIST as well, just like the one
                // that met the file in its way.
                EXPECT_EQ(line.status.m_systemError, quint32(EEXIST));
            }
        }
    }
}

// The old name stands between the leading dot and the rename marker. The bytes are the same audio
// the other tests use, so it is the name that makes the read fail, and the message must quote "07
// Song.mp3".
TEST(NamingJobs, AFileLeftAsideByACrashSaysWhatItWas) {
    fixtures::TempDir dir;
    const QString aside = dir.file(".07 Song.mp3.quorvel-rename-Ab12Cd.mp3");
    writeFile(aside, kAudio);
    const TrackFileRecords records = readOneFile(aside, QFileInfo(aside).fileName());
    EXPECT_FALSE(records.status.isOk());
    EXPECT_TRUE(records.status.text().contains(QStringLiteral("\"07 Song.mp3\"")))
        << records.status.text().toStdString();
}

// a.mp3 needs a folder named "Blocked", but a plain file has that name. The dry run must report
// the same error as the real run without trying to make the folder.
TEST(NamingJobs, MoveDryRunSeesAFileWhereAFolderMustGo) {
    Folder f;
    f.add("a.mp3", "Blocked", "x");
    writeFile(f.path("Blocked"), "a file");
    f.add("b.mp3", "Free", "y");
    f.store.linkRecords();
    RenameInput input;
    input.side = TagSide::Id3v2;
    input.dirFormat = parsedDirFormat(QStringLiteral("<Current Folder>/<Artist>/"));

    const QList<Line> dry = runJob(f, moveJob(input, true));
    // Planning the move of b.mp3 must not create its folder.
    EXPECT_FALSE(QDir(f.path("Free")).exists());
    const QList<Line> real = runJob(f, moveJob(input, false));
    EXPECT_EQ(dry, real);
    EXPECT_FALSE(real[0].status.isOk());
    EXPECT_TRUE(QFile::exists(f.path("a.mp3")));
    // One failure does not stop the batch: b.mp3 still moves, and it keeps its file name because
    // only a directory format was given.
    EXPECT_TRUE(QFile::exists(f.path("Free/b.mp3")));
}

// Both files use the same format with <Genre>, so a message for each file would say the same thing
// twice. One message carrying the count is expected.
TEST(NamingJobs, GenreInARenameFormatIsReportedOnceForTheBatch) {
    Folder f;
    f.add("a.mp3", "A", "x");
    f.add("b.mp3", "B", "y");
    f.store.linkRecords();
    RenameInput input;
    input.side = TagSide::Id3v2;
    input.useFileFormat = true;
    input.fileFormat = parsedFileFormat(QStringLiteral("<Artist> - <Genre>"));
    RecordingNotifier notifier;
    BatchHooks hooks;
    hooks.notifier = &notifier;
    // Only the notifier is hooked up: this is a dry run, and the test looks at the messages alone.
    runBatch(f.store, TrackList::Id3v2, {0, 1}, renameJob(input, true), hooks);
    EXPECT_EQ(notifier.messages, QStringList({renamingMessage() + QStringLiteral(" (2 files)")}));
}

} // namespace

namespace {

// A format that gives a file nothing is a failure with its reason, never a quiet "done".
TEST(NamingJobs, FormatTaggingFailsFilesTheFormatsGiveNothing) {
    // Neither file has a tag, and only the first name contains the " - " that the file format
    // needs to split artist from title.
    Folder f;
    f.add("Band - Song.mp3", "", "");
    f.add("NoSeparator.mp3", "", "");
    f.store.linkRecords();
    FormatTagInput byName;
    byName.page.side = TagSide::Id3v2;
    byName.useFileFormat = true;
    byName.fileFormat = parsedFileFormat(QStringLiteral("<Artist> - <Title>"));
    // Only the directory format is used here, so a name that would fit the file format cannot make
    // the job succeed.
    FormatTagInput byFolders;
    byFolders.page.side = TagSide::Id3v2;
    byFolders.useDirFormat = true;
    byFolders.dirFormat = parsedDirFormat(QStringLiteral("<Current Folder>/<Artist>/"));

    QList<Line> lines = runJob(f, formatTagJob(byName));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].status.isOk());
    // Read back from the file and not from the store, which shows that the tag reached the disk.
    EXPECT_EQ(readId3v2Record(f.path("Band - Song.mp3")).artist, QStringLiteral("Band"));
    EXPECT_FALSE(lines[1].status.m_reason.isEmpty());
    // The failed file must not have been given an empty tag: its bytes are still the bare audio.
    EXPECT_EQ(fixtures::readFile(f.path("NoSeparator.mp3")), kAudio);

    // The default directory format starts at the file's own folder: no folder names.
    lines = runJob(f, formatTagJob(byFolders));
    // This includes "Band - Song.mp3", which the first job tagged: a tag already in the file does
    // not make up for a format that yields nothing.
    for (const Line& line : lines)
        EXPECT_FALSE(line.status.m_reason.isEmpty()) << line.from.toStdString();
}

} // namespace
