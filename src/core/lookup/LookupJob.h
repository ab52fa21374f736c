// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/BatchFrame.h"
#include "core/lookup/Release.h"
#include "core/lookup/TrackMatching.h"

#include <QByteArray>
#include <QHash>
#include <functional>
#include <optional>

// A looked-up release to apply to files.
struct LookupApply {
    Release release;
    std::optional<QByteArray> cover; // the front cover to embed; none: no cover is written
    bool replaceCover = false;       // also over a front cover the file has already
    // The track of each file by its path, as the user chose them; when given, the files
    // are not matched, and a file it does not name is left alone.
    std::optional<QHash<QString, TrackPlace>> chosen;
};

// What the matching read of each file of the batch (see matchTracks).
MatchFile matchFileOf(const TrackStore& store, qsizetype element);

// The lookup as a batch over the ID3v2.x list. Before the walk the files are matched to
// the release's tracks in the walk's order (unless apply.chosen gives the tracks; no two
// files may have one track then, std::invalid_argument otherwise) and `matched` is told how; each
// file then gets its track's values (releaseTrackWrites) in one write, a file that matches no track
// is left alone and fails, saying so. A file changed by another program since it was read fails
// too. With dryRun nothing is written and each file's plan names its track and the values.
BatchJob lookupJob(LookupApply apply, bool dryRun,
                   std::function<void(const TrackMatch&, qsizetype files)> matched = {});

// The status name: "Looked Up Album".
QString lookedUpAlbumText();
