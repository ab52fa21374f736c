#include "core/base/ErrorStatus.h"
#include "core/naming/FileMove.h"
#include "core/naming/MoveObserver.h"
#include "core/naming/NamingSteps.h"
#include "core/naming/PathText.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 0 when something exists at the path, else the errno that says why not.
int statError(const QString& path) {
    const QByteArray native = path.toUtf8();
    struct stat st {};
    return ::lstat(native.constData(), &st) == 0 ? 0 : errno;
}

void removeFolders(const QStringList& folders) {
    for (auto it = folders.crbegin(); it != folders.crend(); ++it)
        ::rmdir(it->toUtf8().constData());
}

// Creates the folders that do not exist yet, top first; returns those it created.
QStringList createFolders(const QStringList& folders) {
    QStringList created;
    for (const QString& folder : folders) {
        if (::mkdir(folder.toUtf8().constData(), 0777) == 0) {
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
        if (::rmdir(folder.toUtf8().constData()) != 0)
            return;
        folder = folderOf(folder);
    }
}

} // namespace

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
        throw SystemError(ENOENT);
    if (!plan.changesPath()) {
        if (const int err = statError(plan.source); err != 0)
            throw SystemError(err);
        return plan.source;
    }
    if (MoveObserver* observer = MoveObserver::current()) {
        for (const QString& folder : missingFolders(plan))
            observer->aboutToCreateFolder(folder);
    }
    const QStringList created = createFolders(plan.folders);
    try {
        moveFileNoReplace(plan.source, plan.target);
    } catch (...) {
        removeFolders(created);
        throw;
    }
    removeEmptiedFolders(folderOf(plan.source), folderOf(plan.target));
    return plan.target;
}
