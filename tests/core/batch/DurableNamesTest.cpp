// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/FileError.h"
#include "core/batch/BatchCommands.h"
#include "core/batch/BatchRefresh.h"
#include "core/batch/RenameToName.h"
#include "core/tags/FolderLoader.h"
#include "support/CrashChild.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"
#include "support/ParsedFormats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace fixtures;

// What happened, in order: "sync" for each folder (or file status) sync, "report" for
// each file the batch reported.
QStringList g_events;

int recordSyncs(IoStep step) {
    if (step == IoStep::FolderSync)
        g_events.append(QStringLiteral("sync"));
    return 0;
}

FieldWriteInput titleInput(const QString& title) {
    FieldWriteInput input{TagSide::Id3v2, TagFieldSet().set(TagField::Title), {}};
    input.values[TagField::Title] = title;
    return input;
}

struct JobCase {
    const char* name;
    std::function<BatchJob()> job;
};

// Every job that renames or moves files.
const JobCase kNamingJobs[] = {
    {"rename", [] { return renameJob(renameInput(QStringLiteral("<Artist> - <Title>"))); }},
    {"move into a new folder",
     [] { return moveJob(renameInput({}, QStringLiteral("<Current Folder>/<Artist>/"))); }},
    {"clean names", [] { return cleanNamesJob(CaseWordLists()); }},
    {"typed name", [] { return renameToNameJob(QStringLiteral("typed.mp3")); }},
};

// A folder of one file whose tag names it anew ("band - song.mp3").
struct OneFile {
    TempDir dir;
    TrackStore store;
    QString path = dir.file(QStringLiteral("01 old NAME.mp3"));

    OneFile() {
        writeFile(path, id3v2Tag(3, {textFrame("TPE1", "band"), textFrame("TIT2", "song")}, 64) +
                            mpegFrames(3));
    }

    BatchResult run(const BatchJob& job, const BatchFileCallback& done = {}) {
        store = TrackStore();
        loadTracks(store, dir.path());
        BatchHooks hooks;
        hooks.refresh = refreshFileRecords;
        hooks.fileDone = done;
        return runBatch(store, TrackList::Id3v2, allRows(store, TrackList::Id3v2), job, hooks);
    }

    QStringList names() const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
};

// A batch reports a renamed or moved file only once the folders its name left and
// entered are synced.
TEST(DurableNames, MovedFilesAreReportedAfterTheirFoldersAreSynced) {
    for (const JobCase& c : kNamingJobs) {
        SCOPED_TRACE(c.name);
        OneFile f;
        g_events.clear();
        setIoFaultHook(recordSyncs);
        const BatchResult result = f.run(c.job(), [](const BatchFileReport& r) {
            g_events.append(r.newPath.isEmpty() ? QStringLiteral("unmoved")
                                                : QStringLiteral("report"));
        });
        setIoFaultHook(nullptr);
        ASSERT_EQ(result.failed, 0);
        ASSERT_FALSE(QFile::exists(f.path));
        const qsizetype reported = g_events.indexOf(QStringLiteral("report"));
        ASSERT_GT(reported, 0) << g_events.join(u' ').toStdString();
        EXPECT_EQ(g_events.first(), QStringLiteral("sync"));
        EXPECT_EQ(g_events.lastIndexOf(QStringLiteral("sync"), reported), reported - 1);
    }
}

// A move whose folder cannot be synced is not done as far as the batch can tell: the file
// fails with the cause, and the lists show it where it is now.
TEST(DurableNames, AFolderThatCannotBeSyncedFailsTheMovedFile) {
    for (const JobCase& c : kNamingJobs) {
        SCOPED_TRACE(c.name);
        OneFile f;
        BatchResult result;
        {
            InjectedFault fault(IoStep::FolderSync, 1, EIO);
            result = f.run(c.job());
            EXPECT_TRUE(fault.fired());
        }
        EXPECT_EQ(result.failed, 1);
        EXPECT_EQ(result.succeeded(), 0);
        const ErrorStatus status = f.store.status(f.store.elementAtRow(TrackList::Id3v2, 0));
        EXPECT_EQ(status.m_cause, kCauseHardIO) << status.text().toStdString();
        const QString shown = f.store.file(f.store.elementAtRow(TrackList::Id3v2, 0)).filePath;
        EXPECT_NE(shown, f.path);
        EXPECT_TRUE(QFile::exists(shown));
    }
}

mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Only a write that changes bytes may give the owner write permission; renames, moves and
// writes that change nothing leave the mode as it was.
TEST(DurableNames, RenamesMovesAndNoChangeWritesKeepTheMode) {
    std::vector<JobCase> keeping(std::begin(kNamingJobs), std::end(kNamingJobs));
    keeping.push_back(
        {"same title", [] { return massTagJob(titleInput(QStringLiteral("song"))); }});
    keeping.push_back({"same text in ID3v1", [] {
                           FieldWriteInput input{TagSide::Id3v1, TagFieldSet(), {}};
                           return massTagJob(input);
                       }});
    // Removals of what the file does not have.
    keeping.push_back({"remove ID3v1", [] { return removeTagsJob(TagSide::Id3v1); }});
    keeping.push_back({"remove lyrics", [] { return removeLyricsJob(); }});
    keeping.push_back({"remove pictures", [] { return removePicturesJob(); }});
    keeping.push_back({"remove non-ID3", [] { return removeNonId3TagsJob(); }});
    keeping.push_back({"clean ID3v1", [] { return cleanId3v1TagsJob(); }});
    for (const JobCase& c : keeping) {
        SCOPED_TRACE(c.name);
        OneFile f;
        ASSERT_EQ(::chmod(QFile::encodeName(f.path).constData(), 0444), 0);
        const BatchResult result = f.run(c.job());
        ASSERT_EQ(result.failed, 0);
        ASSERT_EQ(f.names().size(), 1);
        QString now = f.dir.file(f.names().first());
        if (QFileInfo(now).isDir())
            now += QLatin1Char('/') + QDir(now).entryList(QDir::Files).first();
        EXPECT_EQ(modeOf(now), mode_t(0444));
    }
    OneFile f;
    ASSERT_EQ(::chmod(QFile::encodeName(f.path).constData(), 0444), 0);
    ASSERT_EQ(f.run(massTagJob(titleInput(QStringLiteral("another song")))).failed, 0);
    EXPECT_EQ(modeOf(f.path), mode_t(0644));
}

} // namespace
