// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lookup/Release.h"

#include <QRegularExpression>

// Sums the tracks of a release over its media and tests texts for the form of a MusicBrainz id.
qsizetype Release::trackCount() const {
    qsizetype count = 0;
    for (const ReleaseMedium& medium : media)
        count += medium.tracks.size();
    return count;
}

bool isMusicBrainzId(const QString& text) {
    // Compiled once, on the first call; capital hexadecimal digits do not match.
    static const QRegularExpression id(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return id.match(text).hasMatch();
}
