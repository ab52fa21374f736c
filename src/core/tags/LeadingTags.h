// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/Id3v2Header.h"

#include <QByteArrayView>
#include <QtGlobal>

class FileBytes;

// The ID3v2 tags in front of the audio. Tags that follow one another directly are all
// counted, so that the audio is taken to start after the last of them; a second tag
// written in front of an old one by a careless tagger is thus no audio.
struct LeadingTags {
    qint64 bytes = 0; // header, body and footer of every tag; may pass the file's end
    int count = 0;
    // A tag's declared size runs into the audio or an appended tag (checkId3v2Size): only
    // its own bytes are counted, and no tag is looked for behind it. Also set when where
    // such a tag ends is unclear; its declared size is counted then.
    bool sizeRunsOn = false;
};

// The whole size of the ID3v2 tag whose 10-byte header starts `header`: header, the
// syncsafe body size and, for a version 4 tag announcing one, the footer. 0 when the
// bytes are not an ID3v2 header.
qint64 id3v2TagSize(QByteArrayView header);

// Counts the tags from the file's first byte on. Without a reader, `bytes` must hold the
// file's start up to the end of the last tag plus one header; else its missingFrom()
// says where more is wanted. The declared sizes are checked only once every header is
// at hand.
LeadingTags measureLeadingTags(FileBytes& bytes);
