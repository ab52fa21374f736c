// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

class FileBytes;

// ID3v2 here is a version 4 tag appended with its footer, as some players write it; it is
// listed so that the tags in front of it are found, and is an ID3 tag, not a foreign one.
enum class AppendedTagKind { ID3v1, ID3v2, Lyrics3v1, Lyrics3v2, MusicMatch, APEv1, APEv2 };

struct AppendedTag {
    AppendedTagKind kind;
    qint64 offset; // of the tag's first byte in the file
    qint64 size;
};

// The tags behind the audio, found from the file's end backwards in whatever order they
// were appended. ID3v1 tags count among them.
struct AppendedTags {
    QList<AppendedTag> tags; // in file order
    qint64 bytes = 0;        // from the end of the audio to the end of the file
    // -1 when the answer is complete; otherwise the tags so far were found with the bytes
    // at hand, and the file's bytes from this offset on are wanted to go on.
    qint64 needFrom = -1;

    bool complete() const { return needFrom < 0; }
};

// At most this many tags are taken, so that a file of repeated footers cannot make the
// list grow with the file.
inline constexpr int kMaxAppendedTags = 32;

// Searches the file's end. With a reader in `bytes` the answer is always complete.
AppendedTags findAppendedTags(FileBytes& bytes);

// The same over `tail`, the last bytes of a file of `fileSize` bytes. When the answer is
// not complete, call again with a tail reaching back to needFrom; each call wants bytes
// from further back than the tail it was given, so the calls end.
AppendedTags findAppendedTags(const QByteArray& tail, qint64 fileSize);
