// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/ErrorStatus.h"

#include "core/base/FileError.h"
#include "core/base/InputError.h"

#include <QCoreApplication>
#include <cerrno>
#include <system_error>

namespace {

// The C library's texts of the errors files and folders meet, as glibc spells them, for
// the catalogues; systemErrorText() looks the library's own text up, so a library that
// spells one otherwise (or already in the user's language) shows its text unchanged.
[[maybe_unused]] constexpr const char* kSystemErrorTexts[] = {
    QT_TRANSLATE_NOOP("SystemError", "No such file or directory"),
    QT_TRANSLATE_NOOP("SystemError", "Permission denied"),
    QT_TRANSLATE_NOOP("SystemError", "Operation not permitted"),
    QT_TRANSLATE_NOOP("SystemError", "No space left on device"),
    QT_TRANSLATE_NOOP("SystemError", "Disk quota exceeded"),
    QT_TRANSLATE_NOOP("SystemError", "File too large"),
    QT_TRANSLATE_NOOP("SystemError", "File exists"),
    QT_TRANSLATE_NOOP("SystemError", "Read-only file system"),
    QT_TRANSLATE_NOOP("SystemError", "Invalid cross-device link"),
    QT_TRANSLATE_NOOP("SystemError", "File name too long"),
    QT_TRANSLATE_NOOP("SystemError", "Input/output error"),
    QT_TRANSLATE_NOOP("SystemError", "Is a directory"),
    QT_TRANSLATE_NOOP("SystemError", "Not a directory"),
    QT_TRANSLATE_NOOP("SystemError", "Directory not empty"),
    QT_TRANSLATE_NOOP("SystemError", "Device or resource busy"),
    QT_TRANSLATE_NOOP("SystemError", "Text file busy"),
    QT_TRANSLATE_NOOP("SystemError", "Invalid argument"),
    QT_TRANSLATE_NOOP("SystemError", "Too many open files"),
    QT_TRANSLATE_NOOP("SystemError", "Too many open files in system"),
    QT_TRANSLATE_NOOP("SystemError", "Too many levels of symbolic links"),
    QT_TRANSLATE_NOOP("SystemError", "Stale file handle"),
    QT_TRANSLATE_NOOP("SystemError", "Cannot allocate memory"),
    QT_TRANSLATE_NOOP("SystemError", "Resource temporarily unavailable"),
    QT_TRANSLATE_NOOP("SystemError", "Bad file descriptor"),
    QT_TRANSLATE_NOOP("SystemError", "No such device"),
    QT_TRANSLATE_NOOP("SystemError", "No such device or address"),
    QT_TRANSLATE_NOOP("SystemError", "Value too large for defined data type"),
    QT_TRANSLATE_NOOP("SystemError", "Too many links"),
    QT_TRANSLATE_NOOP("SystemError", "Illegal seek"),
    QT_TRANSLATE_NOOP("SystemError", "Interrupted system call"),
    QT_TRANSLATE_NOOP("SystemError", "Operation not supported"),
    QT_TRANSLATE_NOOP("SystemError", "Function not implemented"),
};

} // namespace

QString systemErrorText(quint32 err) {
    const std::string text = std::generic_category().message(int(err));
    return QCoreApplication::translate("SystemError", text.c_str());
}

QString ErrorStatus::text() const {
    if (m_systemError != 0) {
        const QString system = QStringLiteral("ERROR: ") + systemErrorText(m_systemError);
        return m_reason.isEmpty() ? system : system + QStringLiteral(": ") + m_reason;
    }
    if (!m_reason.isEmpty())
        return QStringLiteral("ERROR: ") + m_reason;
    if (m_cause != 0)
        return QStringLiteral("ERROR: ") + FileError::causeText(m_cause);
    if (!m_warning.isEmpty())
        return QStringLiteral("WARNING: ") + m_warning;
    return QStringLiteral("OK");
}

QString notRegularFileText() {
    return QCoreApplication::translate(
        "ErrorStatus", "This is not a regular file (a folder, a FIFO or a device); it was "
                       "not opened.");
}

ErrorStatus ErrorStatus::fromException(const std::exception_ptr& error) {
    // Taken first, before anything below can overwrite it.
    const int lastError = errno;
    ErrorStatus status;
    if (!error)
        return status;
    // A failure never reads as "OK": a zero code or cause becomes a generic one.
    const auto recordError = [&status](int err) {
        status.m_systemError = quint32(err ? err : EIO);
    };
    try {
        std::rethrow_exception(error);
    } catch (const FileError& e) {
        status.m_cause = e.m_cause == kCauseNone ? kCauseGeneric : e.m_cause;
        // Causes that the old numbering lumps together with others are told apart here.
        if (e.m_folderRefused)
            status.m_reason = e.description();
        else if (e.m_osError == EROFS)
            status.m_systemError = EROFS;
        else if (e.m_osError == ENODEV || e.m_osError == EISDIR)
            status.m_reason = notRegularFileText();
    } catch (const InputError& e) {
        status.m_reason = e.m_reason.isEmpty()
                              ? QCoreApplication::translate("ErrorStatus", "refused")
                              : e.m_reason;
    } catch (const SystemError& e) {
        // A full disk reads the same whichever step met it.
        if (FileError::causeFromErrno(e.m_error) == kCauseDiskFull)
            status.m_cause = kCauseDiskFull;
        else
            recordError(e.m_error);
        status.m_reason = e.m_detail;
    } catch (const std::system_error& e) {
        // Only these two categories hold errno values; others (futures, streams) do not.
        const std::error_category& category = e.code().category();
        const bool isErrno =
            category == std::generic_category() || category == std::system_category();
        recordError(isErrno ? e.code().value() : lastError);
    } catch (...) {
        // Anything else (out of memory, a library failure): the errno of the moment.
        recordError(lastError);
    }
    return status;
}
