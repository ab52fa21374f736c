// SPDX-License-Identifier: GPL-3.0-or-later
// What the Status column says when a write cannot be made: a full disk reads "Disk full"
// whichever step met it, and a folder that cannot take the new file a write needs beside
// the music is named. The file is left as it was, with nothing beside it.

#include "core/base/ErrorStatus.h"
#include "core/base/FileError.h"
#include "core/batch/BatchCommands.h"
#include "core/batch/BatchFrame.h"
#include "core/batch/BatchRefresh.h"
#include "core/io/IoFaults.h"
#include "core/naming/FileMove.h"
#include "core/tags/FolderLoader.h"
#include "support/CrashChild.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

using namespace fixtures;

// Hidden files are listed too, because a leftover whose name starts with a dot would otherwise go
// unseen; sorting by name lets the result be compared with a fixed list.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

FieldWriteInput v1Title(const QString& text) {
    FieldWriteInput in{TagSide::Id3v1, TagFieldSet().set(TagField::Title), {}};
    in.values[TagField::Title] = text;
    return in;
}

// One row of the table: the job to run, the step that fails with its errno, and what the status
// must then say.
struct FailureCase {
    const char* name;
    TrackList list;
    BatchJob job;
    IoStep step;
    int error;
    // Whether the status must name the folder: true in the rows that fail at Create, false in
    // those that fail at Write.
    bool namesFolder;
    const char* text; // what the status must say
};

TEST(WriteFailureText, AFullDiskAndARefusingFolderAreToldAsSuch) {
    // The file carries both an ID3v2 and an ID3v1 tag, so one set of bytes serves every case and
    // is also the content expected afterwards.
    const QByteArray file = id3v2Tag(3, {textFrame("TIT2", "one")}, 64) + mpegFrames(4) +
                            id3v1Tag({"one", "band", "album", "2001"});
    const FailureCase cases[] = {
        {"ID3v2 tag removed, no room for the new file", TrackList::Id3v2,
         removeTagsJob(TagSide::Id3v2), IoStep::Create, ENOSPC, true, "Disk full"},
        {"ID3v2 tag removed, disk full while copying", TrackList::Id3v2,
         removeTagsJob(TagSide::Id3v2), IoStep::Write, ENOSPC, false, "Disk full"},
        {"ID3v1 tag removed, folder may not be written", TrackList::Id3v1,
         removeTagsJob(TagSide::Id3v1), IoStep::Create, EACCES, true, "denied"},
        {"ID3v1 field written, no room for the recovery record", TrackList::Id3v1,
         massTagJob(v1Title("new")), IoStep::Create, EDQUOT, true, "Disk full"},
        {"ID3v1 field written, disk full while keeping the old bytes", TrackList::Id3v1,
         massTagJob(v1Title("new")), IoStep::Write, ENOSPC, false, "Disk full"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString path = dir.file("a.mp3");
        writeFile(path, file);
        TrackStore store;
        loadTracks(store, dir.path());
        BatchHooks hooks;
        hooks.refresh = refreshFileRecords;
        BatchResult result;
        {
            InjectedFault fault(c.step, 1, c.error);
            result = runBatch(store, c.list, allRows(store, c.list), c.job, hooks);
            // Without this check, a job that never reached the chosen step could not be told from
            // one that handled the fault.
            EXPECT_TRUE(fault.fired());
        }
        EXPECT_EQ(result.failed, 1);
        const QString text = store.status(0).text();
        EXPECT_TRUE(text.contains(QLatin1String(c.text))) << text.toStdString();
        // The space after the path makes the match end there, so the longer path of a.mp3 inside
        // the folder does not count. Comparing with namesFolder also fails a row that names the
        // folder when it should not.
        EXPECT_EQ(text.contains(QStringLiteral("The folder ") + dir.path() + u' '), c.namesFolder)
            << text.toStdString();
        EXPECT_EQ(readFile(path), file);
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("a.mp3")});
    }
}

// A move that must copy the file (to another file system) and meets a full disk.
TEST(WriteFailureText, AMoveByCopyOntoAFullDiskSaysDiskFull) {
    for (const IoStep step : {IoStep::Write, IoStep::Sync}) {
        SCOPED_TRACE(int(step));
        TempDir dir;
        const QString from = dir.file("a.mp3");
        const QString to = dir.file("b.mp3");
        writeFile(from, mpegFrames(3));
        ErrorStatus status;
        try {
            InjectedFault fault(step, 1, ENOSPC);
            // Called directly because both names lie in one folder, where a plain rename would do
            // and nothing would be copied.
            fileMoveDetail::moveByCopy(from, to);
            ADD_FAILURE() << "no failure";
        } catch (...) {
            // The exception can be fetched only while it is being handled, so the status is built
            // inside the handler.
            status = ErrorStatus::fromException(std::current_exception());
        }
        EXPECT_EQ(status.text(), QStringLiteral("ERROR: ") + FileError::causeText(kCauseDiskFull));
        // The source must outlive the failure, and no partial copy may stay under the new name.
        EXPECT_TRUE(QFileInfo::exists(from));
        EXPECT_FALSE(QFileInfo::exists(to));
    }
}

} // namespace
