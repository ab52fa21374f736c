// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/lookup/Release.h"

#include <QByteArray>
#include <QList>

// Reading the MusicBrainz web service's JSON answers. Each answer is checked whole
// before any of it is used: an answer that is not JSON, is cut short, lacks what the
// lookup needs or holds values of the wrong kind throws LookupError saying what is wrong.

// The answer of /ws/2/release/ID?inc=recordings+artist-credits+release-groups; it must be
// the release asked for, and every medium must hold all the tracks it counts.
Release parseReleaseJson(const QByteArray& json, const QString& requestedId);

// The answer of /ws/2/release?query=..., best first as the service ordered them.
QList<ReleaseCandidate> parseReleaseSearchJson(const QByteArray& json);
