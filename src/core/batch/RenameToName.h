// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/BatchFrame.h"

#include <QString>
#include <optional>

// Renaming one file to a name the user typed (the in-place rename of the lists).

// Why a typed name cannot be a file's new name in its folder: empty, "." or "..", or
// holding "/" (which would move the file elsewhere). Nothing when it can.
std::optional<QString> typedNameProblem(const QString& name);

// Renames each file to `name` in its own folder, as typed, without replacing anything;
// a name typedNameProblem refuses fails the file with that reason and touches nothing.
BatchJob renameToNameJob(const QString& name);
