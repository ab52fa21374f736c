// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <string>

// Why a file access failed, in the numbering users of the settings and status texts
// have always seen (0 means no failure).
enum FileCause : int {
    kCauseNone = 0,
    kCauseGeneric = 1,
    kCauseFileNotFound = 2,
    kCauseBadPath = 3,
    kCauseTooManyOpenFiles = 4,
    kCauseAccessDenied = 5,
    kCauseInvalidFile = 6,
    kCauseRemoveCurrentDir = 7,
    kCauseDirectoryFull = 8,
    kCauseBadSeek = 9,
    kCauseHardIO = 10,
    kCauseSharingViolation = 11,
    kCauseLockViolation = 12,
    kCauseDiskFull = 13,
    kCauseEndOfFile = 14,
    kCauseChangedElsewhere = 15, // the file changed between its read and its write
};

// Raised by every low-level file access; the batch frame stores its cause in the
// file's error entry.
class FileError : public std::exception {
public:
    FileError(int cause, int osError, QString fileName);

    // The cause that an errno value stands for.
    static int causeFromErrno(int err);
    static FileError fromErrno(int err, const QString& fileName);
    // The folder could not take the new file (a temporary copy, a recovery record) that a
    // write of a file in it needs: the folder is the file name, and the text says so.
    static FileError folderRefused(int err, const QString& folder);
    // What the failure was, for the user: the cause's text, and for a folder that refused
    // a new file, which folder it was.
    QString description() const;

    // One-line description of a cause, without a file name.
    static QString causeText(int cause);

    const char* what() const noexcept override { return m_what.c_str(); }

    int m_cause;
    int m_osError; // the errno behind it, or -1
    QString m_fileName;
    bool m_folderRefused = false;

private:
    std::string m_what;
};
