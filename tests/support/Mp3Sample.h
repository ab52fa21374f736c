// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Fixtures.h"

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace fixtures {

// A few MPEG frames whose payload bytes are a non-zero pattern, so that a stray write
// of zeros (or of anything else) into the audio shows.
QByteArray patternedAudio(int frames = 3);

// An MP3 file of patterned audio with `tail` (a tag, or nothing) appended.
struct Mp3Sample {
    QString path;
    QByteArray audio;

    QByteArray bytes() const { return readFile(path); }
    // What follows the audio now; empty when the audio itself changed size.
    QByteArray tail() const;
    bool audioUnchanged() const { return bytes().startsWith(audio); }
};
Mp3Sample makeMp3(const TempDir& dir, const QString& name, const QByteArray& tail = {});

// The permission bits of a path (07777), or -1 when it cannot be examined.
int fileMode(const QString& path);
void setFileMode(const QString& path, mode_t mode);

} // namespace fixtures
