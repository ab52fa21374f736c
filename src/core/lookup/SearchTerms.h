// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackStore.h"

#include <QList>
#include <QString>

// What a release search asks for, filled from the files to be looked up.
struct ReleaseSearchTerms {
    QString artist;
    QString album;
};

// The artist and the album that most of the files name (ID3v2.x, else ID3v1.1); a tie
// goes to the text met first. Empty texts are no votes.
ReleaseSearchTerms searchTermsOf(const TrackStore& store, const QList<qsizetype>& elements);
