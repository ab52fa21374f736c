// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackStore.h"

#include <QString>
#include <QStringView>

// What the window shows for a list column: its title in the user's language. The core's
// English titles stay the columns' names in the settings, the exports and the filter.
QString shownColumnTitle(TrackList list, int column);
// The column whose shown title this is, or -1.
int shownColumnIndex(TrackList list, QStringView title);
