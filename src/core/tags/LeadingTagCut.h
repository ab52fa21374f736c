// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class FileBytes;

// What removing the ID3v2 tags at a file's start takes away: the tags that follow one
// another from the first byte, each whole inside the file, and the zero bytes that pad
// them. Anything else (junk, a frame the search does not know, a tag that passes the
// file's end) is no tag and stays. A tag whose declared size runs on into the audio or an
// appended tag (checkId3v2Size) is taken by its own bytes, and ends the tags.
struct LeadingTagCut {
    qint64 bytes = 0;
    // The file starts with "ID3" but its first tag's header is broken or passes the file's
    // end: nothing can be cut safely.
    bool damaged = false;
};

// Throws InputError when where the first tag ends is unclear (Id3v2SizeCheck::Unclear).
LeadingTagCut measureLeadingTagCut(FileBytes& bytes);
