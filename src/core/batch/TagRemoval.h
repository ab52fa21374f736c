// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The per-file steps of Remove Tags, Remove All Non-ID3 Tags and Clean ID3v1.1 Tags.
// Each gives the owner write permission first and throws what it meets (FileError).
// A step that has to shorten the file at its front writes the new file beside the old
// one and replaces it in one rename, so an interruption leaves the old file or the new.

// Cuts the ID3v1.1 tag off the end; a file without one stays as it is.
void removeId3v1Tag(const QString& path);

// Removes the ID3v2 tags at the file's start (several in a row, and the zero bytes that
// pad them) and nothing else: bytes in front of the audio that are no tag stay. The tags
// are measured in the file as it is now, not where the list saw them. A damaged first
// tag, or a file that is nothing but tags, throws InputError and stays as it is.
void cutLeadingBytes(const QString& path);

void removeLyrics(const QString& path);
void removePictures(const QString& path);

// Cuts every tag behind the audio (APE, Lyrics3, MusicMatch) and keeps an ID3v1 tag as
// the file's last 128 bytes.
void removeNonId3Tags(const QString& path);

// Zeroes the padding inside the ID3v1.1 text fields and the byte before the track.
void cleanFile(const QString& path);
