#pragma once

#include <QtGlobal>

class FileBytes;

// What removing the ID3v2 tags at a file's start takes away: the tags that follow one
// another from the first byte, each whole inside the file, and the zero bytes that pad
// them. Anything else (junk, a frame the search does not know, a tag that passes the
// file's end) is no tag and stays.
struct LeadingTagCut {
    qint64 bytes = 0;
    // The file starts with "ID3" but its first tag's header is broken or passes the file's
    // end: nothing can be cut safely.
    bool damaged = false;
};

LeadingTagCut measureLeadingTagCut(FileBytes& bytes);
