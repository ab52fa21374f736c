// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/io/FileWrite.h"
#include "core/io/GroupFlush.h"
#include "core/io/PendingWrites.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <sys/types.h>
#include <vector>

class InPlaceWrite;
class QThreadPool;

// A safe write whose new contents are complete in a temporary file beside the target,
// waiting to be renamed over it. The descriptor stays open and locked, which tells a
// later clean-up (removeStaleReplacements) that the file is still in use.
struct PendingReplacement {
    OwnedFd fd;
    QByteArray tempName;
    QString target;
    dev_t oldDevice = 0; // the file being replaced, to recognise it under any path
    ino_t oldInode = 0;
    qint64 size = 0;
    qsizetype owner = -1; // the group's owner mark when it was handed over
    // The replaced file, held open: its blocks are then freed when it is closed, which the
    // group does on a thread of its own rather than in the rename.
    OwnedFd oldFd;
    // The replaced file's size and modification time when it was read: a file changed
    // since then by another program is not replaced.
    qint64 oldSize = -1;
    timespec oldTime{};
    qint64 syncTicket = -1; // its flush to disk (GroupFlush), handed over with it
};

// What became of one replacement of a group: error 0, or the errno that kept the
// file as it was.
struct ReplacementResult {
    qsizetype owner = -1;
    QString target;
    int error = 0;
    // What was thrown writing the new contents on a thread of the group's, when that is
    // what kept the file as it was (error then holds its errno too).
    std::exception_ptr failure;
};

// A replacement whose new contents are still to be written: `fill` writes them to a
// temporary file and returns the replacement complete, or throws what kept it from that
// (having removed what it made). Until it has run, the file being replaced is known by its
// path and identity.
struct ReplacementFill {
    QString target;
    dev_t oldDevice = 0;
    ino_t oldInode = 0;
    qint64 size = 0; // of the new contents
    std::function<PendingReplacement()> fill;
};

// Lets many safe writes share one flush to disk. While a group is open on a thread, each
// safe write of that thread hands its finished temporary file to the group instead of
// syncing and renaming it at once. The new files are flushed together (GroupFlush), partly
// in the background while the files that follow are worked on; commit() waits until all
// of them are durable, renames each over its file and syncs each folder once. Writes in
// place (InPlaceWrite) are grouped the same way: all recovery records are synced together,
// then the files are written and synced together, then the records go. A crash at any
// moment leaves every file either old or new and whole. The write locks (WriteLock) of the
// group's files are held until the group is committed.
//
// A later read or write of a file through RawFile, the block reader or a safe write
// first commits that file's pending replacement (settle), so work that touches a file
// twice sees its own first write.
class WriteGroup : public PendingWrites {
public:
    // How the group closes the files gone from their folders (replaced files, removed
    // records): a batch's on a thread of its own, a file written alone's at once.
    enum class Closing { InBackground, AtOnce };

    explicit WriteGroup(Closing closing = Closing::InBackground);
    // Whatever was not committed is dropped: the temporary files go, the files stay old.
    ~WriteGroup() override;
    WriteGroup(const WriteGroup&) = delete;
    WriteGroup& operator=(const WriteGroup&) = delete;

    // The group open on this thread, or null.
    static WriteGroup* current();

    // Marks the replacements handed over from now on (the batch frame's file index).
    void setOwner(qsizetype owner) { m_owner = owner; }

    qsizetype pendingCount() const {
        return qsizetype(m_pending.size() + m_inPlace.size() + m_filling.size());
    }
    qint64 pendingBytes() const { return m_pendingBytes; }

    void add(PendingReplacement replacement);
    // Whether add(ReplacementFill) writes the new contents on threads of the group's own,
    // while this thread goes on with the next files: a batch's group, with no fault hook
    // set (a hook sees the steps as one thread takes them).
    bool fillsInBackground() const;
    // Hands over a replacement whose contents are written on a thread of the group's; it
    // is flushed once they are, and renamed over its file at the commit like any other.
    void add(ReplacementFill fill);
    void add(std::unique_ptr<InPlaceWrite> write) override;
    // Holds one more reference on a write lock of this thread until the next commit.
    void keepLock(dev_t device, ino_t inode) override;

    // Commits at once the pending replacement of the file that `path` names, if any.
    void settle(const QString& path);
    // The same for the file with this identity; true when there was one.
    bool settle(dev_t device, ino_t inode) override;

    // Commits every pending replacement and reports each one handed over since the last
    // commit, those settled early included.
    std::vector<ReplacementResult> commit();
    // Commits now and keeps the results for the next commit() to report.
    void commitEarly() override;

private:
    struct PendingInPlace {
        std::unique_ptr<InPlaceWrite> write;
        qsizetype owner;
    };
    struct Filling {
        QString target;
        dev_t oldDevice;
        ino_t oldInode;
        qint64 size;
        qsizetype owner;
        std::shared_ptr<std::promise<PendingReplacement>> done;
        std::future<PendingReplacement> result;
    };
    struct KeptLock {
        dev_t device;
        ino_t inode;
    };

    std::vector<ReplacementResult> commitInPlace(std::vector<PendingInPlace> writes);
    // Syncs the descriptor `part` picks of each write not failed yet, all together; a
    // failure goes to that write's entry in `errors`.
    void syncTogether(const std::vector<PendingInPlace>& writes, std::vector<int>& errors,
                      int (InPlaceWrite::*part)() const);
    void tellKeepers(const std::vector<PendingInPlace>& writes, std::vector<int>& errors);
    void releaseLocks();
    // Moves the fills from the front of the queue on to the replacements being flushed:
    // every one when `all`, else those done already. A failed fill is reported as settled.
    void takeFilled(bool all);
    void takeFilled(Filling& filling);
    // Waits for the file handed to m_sync with this ticket to be on disk: 0, or the errno
    // that kept it off (a fault injected at the sync step included).
    int synced(qint64 ticket);

    std::vector<PendingReplacement> m_pending;
    std::vector<Filling> m_filling; // in the order handed over
    std::vector<PendingInPlace> m_inPlace;
    std::vector<KeptLock> m_locks;
    std::vector<ReplacementResult> m_settled;
    GroupFlush m_sync;
    qint64 m_pendingBytes = 0;
    qsizetype m_owner = -1;
    Closing m_closing;
    WriteGroup* m_outer = nullptr;
    std::unique_ptr<QThreadPool> m_fillers; // made for the first fill
};

// Commits the path's pending replacement when a group is open on this thread.
void settlePendingWrite(const QString& path);
