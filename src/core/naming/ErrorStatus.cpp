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
    CErrorStatus status;
    try {
        std::rethrow_exception(error);
    } catch (const CFileException& e) {
        status.m_nCause = e.m_cause == kCauseNone ? kCauseGeneric : e.m_cause;
    } catch (const CSystemError& e) {
        status.m_dwLastError = quint32(e.m_nError ? e.m_nError : EIO);
    } catch (const std::system_error& e) {
        status.m_dwLastError = quint32(e.code().value() ? e.code().value() : EIO);
    } catch (...) {
        // Anything else (out of memory, a library failure): the errno of the moment,
        // or a generic I/O error when the system has none to give.
        status.m_dwLastError = quint32(errno ? errno : EIO);
    }
    return status;
}
