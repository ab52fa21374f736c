// SPDX-License-Identifier: GPL-3.0-or-later
// Writes in place whose old bytes the undo journal holds: nothing is made beside the
// music, and a crash at any step is settled at the next start from the journal.

#include "core/batch/BatchCommands.h"
#include "core/batch/BatchRefresh.h"
#include "core/batch/InterruptedBatches.h"
#include "core/batch/UndoBatch.h"
#include "core/io/IoFaults.h"
#include "core/tags/FolderLoader.h"
#include "support/CrashChild.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"
#include "support/ParsedFormats.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

using namespace fixtures;
using Contents = std::map<QString, QByteArray>;

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

Contents contentsOf(const QString& folder) {
    Contents contents;
    for (const QString& name : entries(folder))
        contents[name] = readFile(folder + QLatin1Char('/') + name);
    return contents;
}

FieldWriteInput input(TagSide side, TagField field, const QString& text) {
    FieldWriteInput in{side, TagFieldSet().set(field), {}};
    in.values[field] = text;
    return in;
}

// Files whose tags have room for the batch's title, among one whose tag must grow.
const Contents kFiles = {
    {"a.mp3", id3v2Tag(3, {textFrame("TIT2", "one")}, 4096) + mpegFrames(6)},
    {"b.mp3", id3v2Tag(4, {textFrame("TIT2", "two")}, 300 * 1024) + mpegFrames(4)},
    {"c.mp3", id3v2Tag(3, {textFrame("TIT2", "three")}) + mpegFrames(5)},
    {"d.mp3", id3v2Tag(3, {textFrame("TIT2", "four")}, 512) + mpegFrames(3) +
                  id3v1Tag({"four", "band", "album", "2001"})},
};

class JournaledWrites : public ::testing::Test {
protected:
    void SetUp() override {
        m_music = m_root.file(QStringLiteral("music"));
        m_journal = m_root.file(QStringLiteral("journal"));
        setUndoJournalFolder(m_journal);
    }
    void TearDown() override { setUndoJournalFolder(QString()); }

    void fill(const Contents& files) {
        QDir(m_music).removeRecursively();
        QDir().mkpath(m_music);
        for (const auto& [name, bytes] : files)
            writeFile(m_music + QLatin1Char('/') + name, bytes);
    }

    BatchResult run(const BatchJob& job) {
        TrackStore store;
        loadTracks(store, m_music);
        BatchHooks hooks;
        hooks.refresh = refreshFileRecords;
        return runBatch(store, TrackList::Id3v2, allRows(store, TrackList::Id3v2), job, hooks);
    }

    fixtures::TempDir m_root;
    QString m_music;
    QString m_journal;
};

std::atomic<bool> g_sawSideFile{false};
QString g_watched;

// Looks into the music folder before every step of the write.
int watchFolder(IoStep) {
    for (const QString& name : QDir(g_watched).entryList(QDir::Hidden | QDir::Files)) {
        if (name.startsWith(QLatin1Char('.')))
            g_sawSideFile = true;
    }
    return 0;
}

// A recorded batch whose writes fit changes no folder at any moment: no recovery record
// or temporary file ever appears beside the music.
TEST_F(JournaledWrites, WritesThatFitMakeNothingBesideTheMusic) {
    Contents fits = kFiles;
    fits.erase("c.mp3");
    for (const TagSide side : {TagSide::Id3v2, TagSide::Id3v1}) {
        fill(fits);
        g_watched = m_music;
        g_sawSideFile = false;
        setIoFaultHook(watchFolder);
        const BatchResult result = run(massTagJob(input(side, TagField::Title, "new title")));
        setIoFaultHook(nullptr);
        EXPECT_EQ(result.failed, 0);
        EXPECT_EQ(result.succeeded(), qsizetype(fits.size()));
        EXPECT_FALSE(g_sawSideFile.load());
        EXPECT_NE(contentsOf(m_music), fits);
        EXPECT_EQ(entries(m_music), entries(m_music).filter(QStringLiteral(".mp3")));

        // And it is undone to the byte from the journal alone.
        UndoJournal journal(m_journal);
        const UndoReport undo = undoLastBatch(journal);
        EXPECT_TRUE(undo.succeeded()) << undoReportText(undo).toStdString();
        EXPECT_EQ(contentsOf(m_music), fits);
    }
}

// A batch of many files, each with tags of its own, some with room for the title and some
// that must grow: every file ends with its own new title, and undo gives each its own old
// bytes back, the records of each read and written in file order whatever threads read
// them.
TEST_F(JournaledWrites, ManyFilesAreEachWrittenAndUndoneToTheirOwnBytes) {
    Contents files;
    for (int i = 0; i < 150; ++i) {
        const QString title = QStringLiteral("title %1").arg(i);
        files[QStringLiteral("%1.mp3").arg(i, 3, 10, QLatin1Char('0'))] =
            id3v2Tag(3, {textFrame("TIT2", title)}, i % 3 == 0 ? 0 : 2048) + mpegFrames(2 + i % 5);
    }
    fill(files);
    // The lists re-read as the window and the command line re-read them, several files at
    // once: what the batch leaves in them is what a load of the folder reads.
    TrackStore store;
    loadTracks(store, m_music);
    BatchHooks hooks;
    hooks.refresh = refreshFileRecords;
    hooks.refreshHalves = fileRecordsRefreshHalves();
    const BatchResult result =
        runBatch(store, TrackList::Id3v2, allRows(store, TrackList::Id3v2),
                 massTagJob(input(TagSide::Id3v2, TagField::Comment, "note")), hooks);
    EXPECT_TRUE(result.allSucceeded());
    EXPECT_EQ(entries(m_music).size(), files.size());
    TrackStore loaded;
    loadTracks(loaded, m_music);
    ASSERT_EQ(loaded.elementCount(), store.elementCount());
    for (qsizetype e = 0; e < store.elementCount(); ++e) {
        const QString name = store.file(e).fileName;
        ASSERT_EQ(loaded.file(e).fileName, name);
        EXPECT_EQ(store.id3v2(e).comment, QStringLiteral("note")) << qPrintable(name);
        EXPECT_EQ(store.id3v2(e).title, QStringLiteral("title %1").arg(name.left(3).toInt()))
            << qPrintable(name);
        EXPECT_EQ(store.id3v2(e).title, loaded.id3v2(e).title) << qPrintable(name);
        EXPECT_EQ(store.mpeg(e).fileSize, loaded.mpeg(e).fileSize) << qPrintable(name);
        EXPECT_EQ(store.mpeg(e).headerPosition, loaded.mpeg(e).headerPosition) << qPrintable(name);
        EXPECT_EQ(store.file(e).identity, loaded.file(e).identity) << qPrintable(name);
    }
    UndoJournal journal(m_journal);
    const UndoReport undo = undoLastBatch(journal);
    EXPECT_TRUE(undo.succeeded()) << undoReportText(undo).toStdString();
    EXPECT_EQ(contentsOf(m_music), files);
}

// Removing ID3v1 tags cuts each file where it lies, from the journal's copy of the cut
// bytes: nothing appears beside the music, each file is 128 bytes shorter once the batch
// says so, and undo puts the tags back to the byte.
TEST_F(JournaledWrites, RemovingId3v1TagsCutsInPlaceAndIsUndone) {
    const Contents files = {
        {"a.mp3", mpegFrames(6) + id3v1Tag({"one", "band", "album", "2001"})},
        {"b.mp3", id3v2Tag(3, {textFrame("TIT2", "two")}, 512) + mpegFrames(4) +
                      id3v1Tag({"two", "band", "album", "2002"})},
        {"c.mp3", mpegFrames(5)},
    };
    fill(files);
    g_watched = m_music;
    g_sawSideFile = false;
    setIoFaultHook(watchFolder);
    TrackStore store;
    loadTracks(store, m_music);
    BatchHooks hooks;
    hooks.refresh = refreshFileRecords;
    const BatchResult result = runBatch(store, TrackList::Id3v1, allRows(store, TrackList::Id3v1),
                                        removeTagsJob(TagSide::Id3v1), hooks);
    setIoFaultHook(nullptr);
    EXPECT_EQ(result.failed, 0);
    EXPECT_FALSE(g_sawSideFile.load());
    const Contents cut = contentsOf(m_music);
    EXPECT_EQ(cut.at("a.mp3"), files.at("a.mp3").chopped(128));
    EXPECT_EQ(cut.at("b.mp3"), files.at("b.mp3").chopped(128));
    EXPECT_EQ(cut.at("c.mp3"), files.at("c.mp3"));

    UndoJournal journal(m_journal);
    const UndoReport undo = undoLastBatch(journal);
    EXPECT_TRUE(undo.succeeded()) << undoReportText(undo).toStdString();
    EXPECT_EQ(contentsOf(m_music), files);
}

// A folder the user may not write, of files the user may: writes that fit need nothing
// of the folder.
TEST_F(JournaledWrites, AReadOnlyFolderTakesWritesThatFit) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not stop root";
    Contents fits = kFiles;
    fits.erase("c.mp3");
    fill(fits);
    ASSERT_EQ(::chmod(QFile::encodeName(m_music).constData(), 0555), 0);
    const BatchResult result = run(massTagJob(input(TagSide::Id3v2, TagField::Title, "new")));
    ::chmod(QFile::encodeName(m_music).constData(), 0755);
    EXPECT_EQ(result.failed, 0);
    EXPECT_NE(contentsOf(m_music), fits);
}

// A kill at any step of a recorded batch, then the next start (which settles the
// journal): every file is old or new and whole, only the music is in its folder, and an
// undo then puts back every file.
TEST_F(JournaledWrites, AKillAtAnyStepIsSettledAtTheNextStart) {
    fill(kFiles);
    ASSERT_EQ(run(massTagJob(input(TagSide::Id3v2, TagField::Title, QString(200, u'n')))).failed,
              0);
    const Contents done = contentsOf(m_music);
    int crashes = 0;
    for (int step = 1; step < 2000; ++step) {
        fill(kFiles);
        QDir(m_journal).removeRecursively();
        const ChildEnd end = runUntilStep(step, [&] {
            run(massTagJob(input(TagSide::Id3v2, TagField::Title, QString(200, u'n'))));
        });
        ASSERT_NE(end, ChildEnd::Failed) << "step " << step;
        settleInterruptedBatches(UndoJournal(m_journal));
        const Contents now = contentsOf(m_music);
        ASSERT_EQ(entries(m_music), entries(m_music).filter(QRegularExpression("^[a-d]\\.mp3$")))
            << "step " << step;
        for (const auto& [name, bytes] : now) {
            EXPECT_TRUE(bytes == kFiles.at(name) || bytes == done.at(name))
                << name.toStdString() << " is neither old nor new after a kill at step " << step;
        }
        // Settled once: a second start finds nothing to do.
        EXPECT_TRUE(settleInterruptedBatches(UndoJournal(m_journal)).isEmpty());
        // Whatever the kill left changed, the journal held it beforehand: undo puts every
        // file back (records that were gathered but not synced are what a kill loses).
        UndoJournal journal(m_journal);
        if (!journal.batchFiles().isEmpty()) {
            const UndoReport undone = undoLastBatch(journal);
            EXPECT_TRUE(undone.succeeded())
                << "step " << step << ": " << undoReportText(undone).toStdString();
        }
        EXPECT_EQ(contentsOf(m_music), kFiles) << "undo after a kill at step " << step;
        if (end == ChildEnd::Finished) {
            EXPECT_EQ(now, done);
            break;
        }
        ++crashes;
    }
    EXPECT_GT(crashes, 10);
}

// The same for a rename and a move into folders it creates, whose planned moves the journal
// records a chunk at a time: after a kill at any step and the next start, undo puts every
// file back under its old name, and the folders go.
TEST_F(JournaledWrites, AKillAtAnyStepOfARenameIsUndone) {
    const std::pair<const char*, BatchJob> jobs[] = {
        {"rename", renameJob(renameInput(QStringLiteral("<Title>")))},
        {"move", moveJob(renameInput({}, QStringLiteral("<Current Folder>/<Title>/")))},
    };
    for (const auto& [name, job] : jobs) {
        SCOPED_TRACE(name);
        int crashes = 0;
        for (int step = 1; step < 200; ++step) {
            fill(kFiles);
            QDir(m_journal).removeRecursively();
            const ChildEnd end = runUntilStep(step, [&, &job = job] { run(job); });
            ASSERT_NE(end, ChildEnd::Failed) << "step " << step;
            settleInterruptedBatches(UndoJournal(m_journal));
            UndoJournal journal(m_journal);
            if (!journal.batchFiles().isEmpty()) {
                const UndoReport undone = undoLastBatch(journal);
                EXPECT_TRUE(undone.succeeded())
                    << "step " << step << ": " << undoReportText(undone).toStdString();
            }
            EXPECT_EQ(contentsOf(m_music), kFiles) << "undo after a kill at step " << step;
            if (end == ChildEnd::Finished)
                break;
            ++crashes;
        }
        EXPECT_GT(crashes, 0);
    }
}

// A kill in the middle of the write itself (the kernel stops a large write between pages)
// leaves the tag part new, part old: the next start puts the old one back from the
// journal, and the window or the command line says so.
TEST_F(JournaledWrites, AWriteCutShortIsPutBackFromTheJournal) {
    const QString path = m_music + QStringLiteral("/b.mp3");
    for (int step = 1; step < 2000; ++step) {
        fill(kFiles);
        QDir(m_journal).removeRecursively();
        const ChildEnd end = runUntilStep(step, [&] {
            run(massTagJob(input(TagSide::Id3v2, TagField::Title, QString(200, u'n'))));
        });
        ASSERT_EQ(end, ChildEnd::Crashed) << "no kill found b.mp3 written and not yet done";
        const std::optional<JournalBatch> batch = UndoJournal(m_journal).lastBatch();
        if (!batch || readFile(path) == kFiles.at("b.mp3"))
            continue;
        const auto entry = std::find_if(batch->entries.begin(), batch->entries.end(),
                                        [](const JournalEntry& e) { return e.file == 1; });
        if (entry == batch->entries.end() || entry->writes.isEmpty() || entry->done)
            continue;
        // The front of the tag as it was before, the rest new.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray old = kFiles.at("b.mp3");
        file.write(old.first(24));
        file.close();
        ASSERT_NE(readFile(path), old);

        const SettleReport settled = settleInterruptedBatches(UndoJournal(m_journal));
        EXPECT_EQ(settled.putBack, 1);
        EXPECT_FALSE(settleReportText(settled).isEmpty());
        EXPECT_EQ(readFile(path), old);
        return;
    }
    FAIL() << "no step left b.mp3 written and not yet done";
}

} // namespace
