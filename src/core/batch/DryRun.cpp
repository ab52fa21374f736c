#include "core/batch/DryRun.h"

#include "core/base/ErrorStatus.h"
#include "core/base/FileError.h"

#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

void DryRunLedger::checkSource(const QString& path) const {
    if (m_vacated.contains(path))
        throw FileError::fromErrno(ENOENT, path);
    if (m_claimed.contains(path))
        return;
    struct stat st {};
    if (::stat(path.toUtf8().constData(), &st) != 0)
        throw FileError::fromErrno(errno, path);
    if (!S_ISREG(st.st_mode))
        throw FileError(kCauseAccessDenied, S_ISDIR(st.st_mode) ? EISDIR : ENODEV, path);
}

bool DryRunLedger::existsNow(const QString& path) const {
    if (m_claimed.contains(path))
        return true;
    if (m_vacated.contains(path))
        return false;
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

QString DryRunLedger::apply(const PlannedMove& plan) {
    if (plan.target.isEmpty())
        throw SystemError(ENOENT);
    if (!plan.changesPath())
        return plan.source;
    // A folder of the chain that exists as something else stops the move there.
    for (const QString& folder : plan.folders) {
        const QFileInfo info(folder);
        if ((info.exists() || info.isSymLink()) && !info.isDir())
            throw SystemError(ENOTDIR);
    }
    if (existsNow(plan.target))
        throw SystemError(EEXIST);
    m_claimed.remove(plan.source);
    m_vacated.insert(plan.source);
    m_vacated.remove(plan.target);
    m_claimed.insert(plan.target);
    return plan.target;
}
