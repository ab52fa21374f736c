#include "core/naming/ErrorStatus.h"

#include "core/io/FileException.h"

#include <cerrno>
#include <system_error>

QString systemErrorText(quint32 err) {
    return QString::fromStdString(std::generic_category().message(int(err)));
}

QString CErrorStatus::GetText() const {
    if (m_dwLastError != 0)
        return QStringLiteral("ERROR: ") + systemErrorText(m_dwLastError);
    if (m_nCause != 0)
        return QStringLiteral("ERROR: ") + CFileException::causeText(m_nCause);
    return QStringLiteral("OK");
}

CErrorStatus CErrorStatus::fromException(const std::exception_ptr& error) {
    // Taken first, before anything below can overwrite it.
    const int lastError = errno;
    CErrorStatus status;
    if (!error)
        return status;
    // A failure never reads as "OK": a zero code or cause becomes a generic one.
    const auto recordError = [&status](int err) {
        status.m_dwLastError = quint32(err ? err : EIO);
    };
    try {
        std::rethrow_exception(error);
    } catch (const CFileException& e) {
        status.m_nCause = e.m_cause == kCauseNone ? kCauseGeneric : e.m_cause;
    } catch (const CSystemError& e) {
        recordError(e.m_nError);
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
