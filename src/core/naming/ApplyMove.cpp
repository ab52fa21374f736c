// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/ErrorStatus.h"
#include "core/base/InputError.h"
#include "core/io/PathCodec.h"
#include "core/naming/FileMove.h"
#include "core/naming/MoveObserver.h"
#include "core/naming/NamingSteps.h"
#include "core/naming/PathText.h"

#include <QCoreApplication>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 0 when something exists at the path, else the errno that says why not.
int statError(const QString& path) {
    const QByteArray native = encodePath(path);
    struct stat st {};
    return ::lstat(native.constData(), &st) == 0 ? 0 : errno;
}

void removeFolders(const QStringList& folders) {
    for (auto it = folders.crbegin(); it != folders.crend(); ++it)
        ::rmdir(encodePath(*it).constData());
}

// Creates the folders that do not exist yet, top first; returns those it created.
QStringList createFolders(const QStringList& folders) {
    QStringList created;
    for (const QString& folder : folders) {
        if (::mkdir(encodePath(folder).constData(), 0777) == 0) {
            created.append(folder);
        } else if (errno != EEXIST) {
            const int err = errno;
            removeFolders(created);
            throw SystemError(err);
        }
    }
    return created;
}

// After a move up towards the root, walks up from the folder the file left, removing
// each folder that is now empty, and stops at the first one that is not, or before the
// folder the file moved into. A move sideways leaves the old folders alone: the user
// may have made them.
void removeEmptiedFolders(const QString& oldFolder, const QString& newFolder) {
    if (oldFolder == newFolder || !oldFolder.startsWith(newFolder))
        return;
    QString folder = oldFolder;
    while (folder.startsWith(newFolder) && folder != newFolder) {
        folder.chop(1);
        if (::rmdir(encodePath(folder).constData()) != 0)
            return;
        folder = folderOf(folder);
    }
}

} // namespace

QString noNameFromTagsText() {
    return QCoreApplication::translate("ApplyMove",
                                       "The tags gave no name for this file; it keeps its name.");
}

QString collisionText(const PlannedMove& plan) {
    return QCoreApplication::translate("ApplyMove",
                                       "%1 cannot take the name %2, which another file has")
        .arg(plan.source, plan.target);
}

QStringList missingFolders(const PlannedMove& plan) {
    QStringList missing;
    for (const QString& folder : plan.folders) {
        if (statError(folder) != 0)
            missing.append(folder);
    }
    return missing;
}

QString applyMove(const PlannedMove& plan) {
    if (plan.target.isEmpty())
        throw InputError(noNameFromTagsText());
    if (!plan.changesPath()) {
        if (const int err = statError(plan.location()); err != 0)
            throw SystemError(err);
        return plan.source;
    }
    if (MoveObserver* observer = MoveObserver::current()) {
        for (const QString& folder : missingFolders(plan))
            observer->aboutToCreateFolder(folder);
    }
    const QStringList created = createFolders(plan.folders);
    try {
        moveFileNoReplace(plan.location(), plan.target);
    } catch (const SystemError& e) {
        removeFolders(created);
        if (e.m_error == EEXIST)
            throw SystemError(EEXIST, collisionText(plan));
        throw;
    } catch (...) {
        removeFolders(created);
        throw;
    }
    removeEmptiedFolders(folderOf(plan.source), folderOf(plan.target));
    return plan.target;
}
