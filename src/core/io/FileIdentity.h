// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

struct stat;

// Which file a path named when it was read, and in what state: enough to tell, before
// values taken from that read are written back, whether another program has replaced or
// rewritten the file since. Empty (unknown) when the file could not be read.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1; // -1: unknown
    qint64 modifiedNs = 0;

    bool isKnown() const { return size >= 0; }
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity fileIdentityOf(const struct stat& st);

// The identity the path names now; empty when it cannot be examined.
FileIdentity currentFileIdentity(const QString& path);

// A move of the file by this program keeps its size and times but gives it a new device
// and inode when it copies the file to another file system: those are taken from the new
// path when its size and time are still the ones read; otherwise the read identity stays.
FileIdentity identityAfterMove(const FileIdentity& read, const QString& newPath);

// Throws FileError (ESTALE: changed by another program) unless the path still names the
// file that was read, unchanged; an unknown identity is never taken for unchanged.
void requireUnchangedSinceRead(const QString& path, const FileIdentity& read);
