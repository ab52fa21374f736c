// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <sys/stat.h>
#include <vector>

// Where a write in place finds the bytes it overwrites kept durably already, so that it
// need not copy them into a recovery record beside the file: the undo journal of the
// batch running on this thread, which holds each file's bytes in front of and behind its
// audio, synced, before the file's work begins. Such a write creates nothing in the
// music's folder; an interrupted one is put back from the journal at the next start of
// either program. Registered on its thread while it records.
class OldBytesKeeper {
public:
    virtual ~OldBytesKeeper() = default;

    // The keeper registered on this thread, or null.
    static OldBytesKeeper* current();

    // Whether the bytes [offset, offset + length) of the file with this status (as it is
    // now, about to be written) are held durably; bytes past the file's end count as held
    // when its end is.
    virtual bool holdsOldBytes(const struct stat& status, qint64 offset, qint64 length) const = 0;

    // A write in place over bytes it holds, about to begin.
    struct Intent {
        dev_t device;
        ino_t inode;
        qint64 offset;
        QByteArray bytes; // what the write puts there
    };
    // Records durably that these writes are about to begin, so that the next start can
    // tell a write cut short from one that finished. Returns 0, or the errno that must
    // keep every one of them from beginning.
    virtual int aboutToWrite(const std::vector<Intent>& writes) = 0;

protected:
    void registerOnThread();
    void unregister();

private:
    OldBytesKeeper* m_outer = nullptr;
};
