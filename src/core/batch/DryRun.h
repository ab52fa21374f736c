#pragma once

#include "core/naming/NamingSteps.h"

#include <QSet>
#include <QString>

// Follows a dry run of renames and moves as if each planned move had happened, so that
// the dry run reports what the real run then meets: a file that is gone, a target that
// exists on disk or was taken by an earlier file of the same run, a plan without a name.
class DryRunLedger {
public:
    // Checks the file as the real run's first step (giving write permission) meets it;
    // throws the same FileError, reads only.
    void checkSource(const QString& path) const;

    // The path the plan leads to; throws SystemError as applying it would (ENOENT for a
    // plan without a target, EEXIST for a taken target). Records the move.
    QString apply(const PlannedMove& plan);

private:
    bool existsNow(const QString& path) const;

    QSet<QString> m_claimed; // targets of earlier plans
    QSet<QString> m_vacated; // sources of earlier plans
};
