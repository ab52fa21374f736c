#include "core/batch/BatchCommands.h"
#include "core/batch/BatchRefresh.h"
#include "core/naming/NamingMessages.h"
#include "core/tags/Id3v2Access.h"
#include "support/Fixtures.h"
#include "support/ParsedFormats.h"
#include "support/RecordingNotifier.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using fixtures::writeFile;

const QByteArray kAudio = fixtures::mpegFrames(2);

// A store whose ID3v2.x records say what the test wants, over files made by the test.
struct Folder {
    fixtures::TempDir dir;
    TrackStore store;

    QString path(const QString& name) const { return dir.file(name); }

    void add(const QString& name, const QString& artist, const QString& title) {
        writeFile(path(name), kAudio);
        Id3v2Record v2;
        v2.artist = artist;
        v2.title = title;
        v2.noTag = artist.isEmpty() && title.isEmpty();
        store.appendFile({name, path(name)}, {}, v2, {});
    }
};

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
        lines.append({r.path, r.plan.isEmpty() ? r.newPath : r.plan, r.status});
    };
    runBatch(f.store, TrackList::Id3v2, allRows(f.store, TrackList::Id3v2), job, hooks);
    return lines;
}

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

    const QList<Line> dry = runJob(f, renameJob(input, true));
    EXPECT_TRUE(QFile::exists(f.path("1.mp3")));
    const QList<Line> real = runJob(f, renameJob(input, false));
    EXPECT_EQ(dry, real);
    ASSERT_EQ(real.size(), 4);
    EXPECT_EQ(real[0].to, f.path("Band - Song.mp3"));
    EXPECT_EQ(real[1].status.m_systemError, quint32(EEXIST));
    EXPECT_EQ(real[2].status.m_systemError, quint32(ENOENT));
    EXPECT_EQ(real[3].status.m_systemError, quint32(EEXIST));
    EXPECT_EQ(fixtures::readFile(f.path("Taken - It.mp3")), QByteArray("other"));
    // The renamed file's row shows its new name in both lists.
    EXPECT_EQ(f.store.findRowByPath(TrackList::Id3v1, f.path("Band - Song.mp3")), 0);
}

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
    EXPECT_FALSE(QDir(f.path("Free")).exists());
    const QList<Line> real = runJob(f, moveJob(input, false));
    EXPECT_EQ(dry, real);
    EXPECT_FALSE(real[0].status.isOk());
    EXPECT_TRUE(QFile::exists(f.path("a.mp3")));
    EXPECT_TRUE(QFile::exists(f.path("Free/b.mp3")));
}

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
    runBatch(f.store, TrackList::Id3v2, {0, 1}, renameJob(input, true), hooks);
    EXPECT_EQ(notifier.messages, QStringList({kMsgRenaming + QStringLiteral(" (2 files)")}));
}

} // namespace

namespace {

// A format that gives a file nothing is a failure with its reason, never a quiet "done".
TEST(NamingJobs, FormatTaggingFailsFilesTheFormatsGiveNothing) {
    Folder f;
    f.add("Band - Song.mp3", "", "");
    f.add("NoSeparator.mp3", "", "");
    f.store.linkRecords();
    FormatTagInput byName;
    byName.page.side = TagSide::Id3v2;
    byName.useFileFormat = true;
    byName.fileFormat = parsedFileFormat(QStringLiteral("<Artist> - <Title>"));
    FormatTagInput byFolders;
    byFolders.page.side = TagSide::Id3v2;
    byFolders.useDirFormat = true;
    byFolders.dirFormat = parsedDirFormat(QStringLiteral("<Current Folder>/<Artist>/"));

    QList<Line> lines = runJob(f, formatTagJob(byName));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].status.isOk());
    EXPECT_EQ(readId3v2Record(f.path("Band - Song.mp3")).artist, QStringLiteral("Band"));
    EXPECT_FALSE(lines[1].status.m_reason.isEmpty());
    EXPECT_EQ(fixtures::readFile(f.path("NoSeparator.mp3")), kAudio);

    // The default directory format starts at the file's own folder: no folder names.
    lines = runJob(f, formatTagJob(byFolders));
    for (const Line& line : lines)
        EXPECT_FALSE(line.status.m_reason.isEmpty()) << line.from.toStdString();
}

} // namespace
