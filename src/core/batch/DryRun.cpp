// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/DryRun.h"

#include "core/base/ErrorStatus.h"
#include "core/base/FileError.h"
#include "core/base/InputError.h"
#include "core/io/PathCodec.h"

#include <cerrno>
#include <sys/stat.h>

// Plays a run of renames on three path sets laid over the real disk, which is read but never
// changed. The sets answer first and the disk is asked about paths they do not settle. Each
// applied plan changes what later calls see, so files are set aside first and plans applied in the
// order of the run.
void DryRunLedger::setAside(const QString& path) {
    m_aside.insert(path);
}

void DryRunLedger::checkSource(const QString& path) const {
    if (m_vacated.contains(path))
        throw FileError::fromErrno(ENOENT, path);
    if (m_claimed.contains(path) || m_aside.contains(path))
        return;
    struct stat st {};
    if (::stat(encodePath(path).constData(), &st) != 0)
        throw FileError::fromErrno(errno, path);
    if (!S_ISREG(st.st_mode))
        throw FileError(kCauseAccessDenied, S_ISDIR(st.st_mode) ? EISDIR : ENODEV, path);
}

bool DryRunLedger::existsNow(const QString& path) const {
    if (m_claimed.contains(path))
        return true;
    if (m_vacated.contains(path) || m_aside.contains(path))
        return false;
    struct stat st {};
    // lstat does not follow links, so a dangling symbolic link still counts as a taken name.
    return ::lstat(encodePath(path).constData(), &st) == 0;
}

QString DryRunLedger::apply(const PlannedMove& plan) {
    if (plan.target.isEmpty())
        throw InputError(noNameFromTagsText());
    if (!plan.changesPath())
        return plan.source;
    // A folder of the chain that exists as something else stops the move there.
    for (const QString& folder : plan.folders) {
        struct stat st {};
        const QByteArray native = encodePath(folder);
        if (::lstat(native.constData(), &st) == 0 &&
            (::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode)))
            throw SystemError(ENOTDIR);
    }
    if (existsNow(plan.target))
        throw SystemError(EEXIST, collisionText(plan));
    // A file moved aside leaves its name to whoever took it meanwhile.
    const bool wasAside = m_aside.remove(plan.source);
    // Swapping a and b, both set aside: a to b vacates a and claims b; then b to a finds b
    // claimed, so b stays claimed and a is claimed too.
    if (!wasAside || !m_claimed.contains(plan.source)) {
        m_claimed.remove(plan.source);
        m_vacated.insert(plan.source);
    }
    m_vacated.remove(plan.target);
    m_claimed.insert(plan.target);
    return plan.target;
}
