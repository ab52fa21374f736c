// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/io/RawFile.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

// A file's size and modification time; size -1 when nothing is at the path.
struct FileState {
    qint64 size = -1;
    qint64 modifiedNs = 0;

    bool exists() const { return size >= 0; }
    bool operator==(const FileState&) const = default;
};

FileState fileStateOf(const QString& path);
FileState fileStateOf(const RawFile& file);

// The bytes of a file that tag writes may change: everything in front of the first MPEG
// frame (ID3v2 tags, junk) and everything behind the audio (ID3v1, APE, Lyrics3 and other
// appended tags). The audio between is only measured and fingerprinted, so that it can be
// found again in the rewritten file. A file without audio is all lead.
struct OuterBytes {
    QByteArray lead;
    QByteArray tail;
    qint64 audioLength = 0;
    QByteArray audioPrint; // a hash of the audio's first and last bytes
    // Those bytes themselves, while a batch holds them in memory (never journaled): the
    // audio is found again by comparing them, which costs far less than hashing.
    QByteArray audioEdges;
};

// Throws FileError when the file cannot be read.
OuterBytes readOuterBytes(const QString& path);
OuterBytes readOuterBytes(const RawFile& file);

// Where the lead and the tail lie in a file now.
struct OuterLayout {
    qint64 leadLength = 0;
    qint64 tailLength = 0;
};

// Finds the audio that `before` describes in the file as it is now; none when it is no
// longer there whole. Throws FileError when the file cannot be read.
std::optional<OuterLayout> locateAudio(const QString& path, const OuterBytes& before);
std::optional<OuterLayout> locateAudio(const RawFile& file, const OuterBytes& before);

// The lead and the tail of the file under a layout, read now.
OuterBytes outerBytesAt(const QString& path, const OuterLayout& layout);
OuterBytes outerBytesAt(const RawFile& file, const OuterLayout& layout);

// A hash of a file's lead and tail, to recognise them later.
QByteArray outerPrint(const OuterBytes& outer);
