// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/ErrorStatus.h"

#include <QList>
#include <QString>

// Judges the plans of a naming command before anything moves: each file's own dry run
// says where it would go, and the files are then looked at together, because two files
// planned to the same name are each fine alone.

// One file as its own dry run left it.
struct PlannedFile {
    QString source;
    QString target;     // the planned path; empty when the dry run failed
    ErrorStatus status; // the dry run's outcome
};

enum class PlanVerdict {
    Unchanged, // the file keeps its path
    Changes,   // safe to apply
    Error,     // no name can be made (no value, nothing left after cleaning, too long)
    Conflict,  // the name is taken, shared with another file, or its folder cannot be made
};

struct PlanReview {
    PlanVerdict verdict = PlanVerdict::Unchanged;
    QString reason; // why a file is not applied; empty otherwise

    bool isSafe() const { return verdict == PlanVerdict::Changes; }
};

// The verdict of each file, in the order given.
QList<PlanReview> reviewPlans(const QList<PlannedFile>& files);
