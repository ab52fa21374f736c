// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// How many files this process may hold open at once now. The first call raises the soft
// limit to the hard one, so that a write group can keep many files open until its commit.
qint64 openFileLimit();
