// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <sys/stat.h>

// Before a write: gives the owner write permission when it is missing; nothing else
// about the file's permissions changes. Throws FileError when the file cannot be
// examined or changed, or is not a regular file (then nothing is changed).
void clearAttributes(const QString& path);
// The same for the file open as `fd`, whose status the caller has.
void clearAttributes(int fd, const struct stat& status, const QString& path);

// Before a rename or a move, which needs no write permission on the file and changes
// nothing about it: throws FileError, as clearAttributes does, when the file cannot be
// examined or is not a regular file.
void requireRegularFile(const QString& path);

// Gives the owner write permission, as clearAttributes does, for a write that may turn
// out to change nothing: unless keep() is called (before the first byte changes), the
// file's mode is put back as it was.
class OwnerWriteGrant {
public:
    OwnerWriteGrant(int fd, const struct stat& status, const QString& path);
    ~OwnerWriteGrant();
    OwnerWriteGrant(const OwnerWriteGrant&) = delete;
    OwnerWriteGrant& operator=(const OwnerWriteGrant&) = delete;

    void keep() { m_granted = false; }

private:
    int m_fd;
    mode_t m_mode;
    bool m_granted = false;
};
