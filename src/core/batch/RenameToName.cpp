// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/RenameToName.h"

#include "core/base/InputError.h"
#include "core/io/FileAttributes.h"
#include "core/naming/NamingSteps.h"

#include <QCoreApplication>

// Checks a typed file name and builds the batch job that gives it to a file within its own folder.
// The job calls the same check for each file before any step on disk, so a refused name surfaces
// as an InputError with the very text the check returns.
std::optional<QString> typedNameProblem(const QString& name) {
    if (name.isEmpty())
        return QCoreApplication::translate("RenameToName", "A file name cannot be empty.");
    if (name == QStringLiteral(".") || name == QStringLiteral(".."))
        return QCoreApplication::translate("RenameToName", "\"%1\" cannot be a file name.")
            .arg(name);
    if (name.contains(QLatin1Char('/')))
        return QCoreApplication::translate(
            "RenameToName", "A file name cannot hold \"/\": the file would move to another "
                            "folder. Use Create Directory to move files.");
    return std::nullopt;
}

BatchJob renameToNameJob(const QString& name) {
    // The name is captured by copy, because the job runs after this function has returned.
    return BatchJob{QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Renamed")),
                    [name](BatchFile& f) {
                        if (const std::optional<QString> problem = typedNameProblem(name))
                            throw InputError(*problem);
                        PlannedMove plan;
                        plan.source = f.path;
                        // The folder part keeps its last slash: "/m/a.mp3" and "b.mp3" give
                        // "/m/b.mp3".
                        plan.target = f.path.left(f.path.lastIndexOf(QLatin1Char('/')) + 1) + name;
                        requireRegularFile(f.path);
                        f.newPath = applyMove(plan);
                    },
                    BatchAfter::UpdatePath};
}
