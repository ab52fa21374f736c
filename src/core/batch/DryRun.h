// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/naming/NamingSteps.h"

#include <QSet>
#include <QString>

// Follows a dry run of renames and moves as if each planned move had happened, so that
// the dry run reports what the real run then meets: a file that is gone, a target that
// exists on disk or was taken by an earlier file of the same run, a plan without a name.
class DryRunLedger {
public:
    // The real run moves this file aside before the walk, so that another file can take
    // its name: its name counts as free, the file itself is still there to move.
    void setAside(const QString& path);

    // Checks the file as the real run's first step (giving write permission) meets it;
    // throws the same FileError, reads only.
    void checkSource(const QString& path) const;

    // The path the plan leads to; throws as applying it would (InputError for a plan
    // without a target, SystemError EEXIST for a taken target). Records the move.
    QString apply(const PlannedMove& plan);

private:
    bool existsNow(const QString& path) const;

    QSet<QString> m_claimed; // targets of earlier plans
    QSet<QString> m_vacated; // sources of earlier plans
    QSet<QString> m_aside;   // moved aside before the walk, not moved on yet
};
