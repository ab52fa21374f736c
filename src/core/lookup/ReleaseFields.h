// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/lookup/Release.h"
#include "core/lookup/TrackMatching.h"
#include "core/tags/Id3v2Access.h"

#include <QByteArray>
#include <optional>

// The owner of the UFID frame that holds a MusicBrainz recording id.
inline constexpr char kMusicBrainzUfidOwner[] = "http://musicbrainz.org";

// What a looked-up track writes into a file's ID3v2 tag: title, artist (the track's
// credit with its join phrases), album, album artist (TPE2, the release's credit), the
// release date (its year in v2.3), the track as "n/total", the disc (TPOS "n/total") when
// the release has several, the MusicBrainz ids as TXXX frames of the names other programs
// read, the recording id as UFID, and the front cover when one is given.
Id3v2FrameWrites releaseTrackWrites(const Release& release, TrackPlace place,
                                    const std::optional<QByteArray>& cover, bool replaceCover);

// The writes as a dry run shows them: title "...", artist "...", ...
QString describeReleaseWrites(const Id3v2FrameWrites& writes);
