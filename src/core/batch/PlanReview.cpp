// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/PlanReview.h"

#include "core/io/PathCodec.h"
#include "core/io/PathInfo.h"

#include <QCoreApplication>
#include <QHash>
#include <cerrno>

namespace {

// Judges a list of planned renames in two passes. The first counts how many files head for each
// target; the second tests each file in turn for a failed dry run, an unchanged path, a shared
// target and an unusable folder, and the first test that applies decides. For a failed dry run,
// the system error number picks verdict and wording only while m_cause is 0; otherwise the
// status's own text is shown.
PlanReview failureOf(const ErrorStatus& status) {
    if (status.m_cause == 0) {
        switch (status.m_systemError) {
        case EEXIST:
            return {PlanVerdict::Conflict,
                    QCoreApplication::translate("PlanReview", "a file of the new name exists")};
        case ENOTDIR:
            return {
                PlanVerdict::Conflict,
                QCoreApplication::translate(
                    "PlanReview", "a folder of the new path cannot be made: a file has its name")};
        case ENOENT:
            return {PlanVerdict::Error, QCoreApplication::translate(
                                            "PlanReview", "the tags give no name for this format")};
        case ENAMETOOLONG:
            return {PlanVerdict::Error,
                    QCoreApplication::translate("PlanReview", "the new name is too long")};
        default:
            break;
        }
    }
    return {PlanVerdict::Error, status.text()};
}

QString parentFolder(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    // This covers both no slash (-1) and a slash in front only (0): "/a" gives "/", while "/a/b"
    // gives "/a".
    return slash <= 0 ? QStringLiteral("/") : path.first(slash);
}

// The deepest folder of the target's path that exists must be a folder this user may
// write in, or the folders below it (or the name itself) cannot be made.
QString folderProblem(const QString& target) {
    QString folder = parentFolder(absolutePathOf(target));
    // Climbs until something exists: for /m/a/b/x.mp3 with only /m present, it tries /m/a/b, then
    // /m/a, and stops at /m. The root ends the loop in any case.
    while (!pathExists(folder) && folder != u'/')
        folder = parentFolder(folder);
    // What exists there may be a file, which can hold no folders.
    if (!isDirectoryPath(folder))
        return QCoreApplication::translate("PlanReview", "the folder %1 cannot be made")
            .arg(displayPath(folder));
    if (!isWritableFolder(folder))
        return QCoreApplication::translate("PlanReview", "the folder %1 cannot be written to")
            .arg(displayPath(folder));
    return {};
}

} // namespace

QList<PlanReview> reviewPlans(const QList<PlannedFile>& files) {
    QHash<QString, int> sharing; // planned target -> number of files planned to it
    for (const PlannedFile& file : files) {
        if (file.status.isOk() && file.target != file.source)
            ++sharing[file.target];
    }
    QList<PlanReview> reviews;
    reviews.reserve(files.size());
    for (const PlannedFile& file : files) {
        if (!file.status.isOk()) {
            reviews.append(failureOf(file.status));
        } else if (file.target == file.source) {
            // The count includes this file, so 1 means it has the target to itself; with a and b
            // both planned to c it is 2, and both are conflicts.
            reviews.append({PlanVerdict::Unchanged, {}});
        } else if (const int n = sharing.value(file.target); n > 1) {
            reviews.append(
                {PlanVerdict::Conflict,
                 QCoreApplication::translate("PlanReview", "%1 files would get this name").arg(n)});
        } else if (const QString problem = folderProblem(file.target); !problem.isEmpty()) {
            reviews.append({PlanVerdict::Conflict, problem});
        } else {
            reviews.append({PlanVerdict::Changes, {}});
        }
    }
    return reviews;
}
