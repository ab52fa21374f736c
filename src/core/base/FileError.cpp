// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/FileError.h"

#include <QCoreApplication>
#include <cerrno>

// Turns errno values into a smaller set of causes and the causes into translated sentences.
// fromErrno() maps the code and constructs the error, which keeps the original errno beside the
// cause and builds m_what once, from the cause's text and the file name. folderRefused() starts
// from the same error, then marks it and rebuilds m_what from the longer description().
FileError::FileError(int cause, int osError, QString fileName)
    : m_cause(cause), m_osError(osError), m_fileName(std::move(fileName)) {
    m_what =
        (causeText(cause) + QStringLiteral(" (") + m_fileName + QStringLiteral(")")).toStdString();
}

// Several codes share one cause, so a caller that must tell them apart needs m_osError: EROFS
// becomes access denied here, yet ErrorStatus::fromException() reports it as a read-only file
// system.
int FileError::causeFromErrno(int err) {
    switch (err) {
    case 0:
        return kCauseNone;
    case ENOENT:
        return kCauseFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EISDIR:
    case EINVAL:
        return kCauseBadPath;
    case EMFILE:
    case ENFILE:
        return kCauseTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
        return kCauseAccessDenied;
    case EBADF:
        return kCauseInvalidFile;
    case ESPIPE:
    case EOVERFLOW:
        return kCauseBadSeek;
    case EIO:
        return kCauseHardIO;
    case ETXTBSY:
    case EBUSY:
        return kCauseSharingViolation;
    // EWOULDBLOCK has the same value as EAGAIN on Linux, so a case of its own would not compile
    // there.
    case EAGAIN:
    case EDEADLK:
        return kCauseLockViolation;
    case ESTALE:
        return kCauseChangedElsewhere;
    // ErrorStatus::fromException() also tests a SystemError against this group, so a code added
    // here changes the message of failed moves and renames too.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kCauseDiskFull;
    // ENODEV and ENOMEM, among others, end up here.
    default:
        return kCauseGeneric;
    }
}

FileError FileError::fromErrno(int err, const QString& fileName) {
    return FileError(causeFromErrno(err), err, fileName);
}

// Reports a folder that could not take a new file; `folder` is stored as the file name. With
// EACCES the description is the access text followed by the sentence naming the folder, while
// EMFILE gives the plain cause text.
FileError FileError::folderRefused(int err, const QString& folder) {
    FileError error = fromErrno(err, folder);
    // Out of descriptors or memory, the process is what cannot go on, not the folder.
    if (err == EMFILE || err == ENFILE || err == ENOMEM)
        return error;
    // Must be set before description() is called, which otherwise returns only the cause's text.
    error.m_folderRefused = true;
    error.m_what = error.description().toStdString();
    return error;
}

QString FileError::description() const {
    if (!m_folderRefused)
        return causeText(m_cause);
    // arg() applies to the translated sentence alone, before the two parts are joined.
    return causeText(m_cause) +
           QCoreApplication::translate(
               "FileError", " The folder %1 cannot take a new file beside the one written.")
               .arg(m_fileName);
}

// Each sentence is a literal inside its own translate() call, so that Qt's extraction tool can
// find it for the catalogues.
QString FileError::causeText(int cause) {
    switch (cause) {
    case kCauseNone:
        return QCoreApplication::translate("FileError", "No error occurred.");
    case kCauseFileNotFound:
        return QCoreApplication::translate("FileError", "file was not found.");
    case kCauseBadPath:
        return QCoreApplication::translate("FileError",
                                           "All or part of the path of file is invalid.");
    case kCauseTooManyOpenFiles:
        return QCoreApplication::translate("FileError",
                                           "The number of simultaneously open files is too large.");
    case kCauseAccessDenied:
        return QCoreApplication::translate("FileError", "Access to file was denied.");
    case kCauseInvalidFile:
        return QCoreApplication::translate("FileError", "An invalid file handle was used.");
    // causeFromErrno() never yields this cause, nor the directory-full and end-of-file ones; they
    // appear only when passed to the constructor or to this function directly.
    case kCauseRemoveCurrentDir:
        return QCoreApplication::translate("FileError",
                                           "The current working directory cannot be removed.");
    case kCauseDirectoryFull:
        return QCoreApplication::translate("FileError", "There are no more directory entries.");
    case kCauseBadSeek:
        return QCoreApplication::translate("FileError", "Error setting the file pointer on file.");
    case kCauseHardIO:
        return QCoreApplication::translate(
            "FileError", "A hardware I/O error was reported while accessing file.");
    case kCauseSharingViolation:
        return QCoreApplication::translate("FileError",
                                           "A sharing violation occurred while accessing file.");
    case kCauseLockViolation:
        return QCoreApplication::translate("FileError",
                                           "A locking violation occurred while accessing file.");
    case kCauseDiskFull:
        return QCoreApplication::translate("FileError", "Disk full while accessing file.");
    case kCauseEndOfFile:
        return QCoreApplication::translate("FileError",
                                           "An attempt was made to access file past its end.");
    case kCauseChangedElsewhere:
        return QCoreApplication::translate("FileError", "file was changed by another program.");
    // Serves kCauseGeneric, which has no case of its own, and any number outside the list, so the
    // text is never empty for want of a case.
    default:
        return QCoreApplication::translate("FileError",
                                           "An unknown error occurred while accessing file.");
    }
}
