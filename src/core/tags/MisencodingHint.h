// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackRecords.h"

#include <QString>

// The mark the lists' Status column shows for a file whose tag texts look written in
// another code page than they are read in (Tools > Repair Text Encodings finds and mends
// them), from the records a load has just read: texts of ASCII alone, the most of them,
// cost a scan; the others are judged as MisencodedText.h does. ID3v1 texts are judged
// only while they are read as windows-1252. Empty when every text reads right.
QString misencodedTagsWarning(const Id3v1Record& v1, const Id3v2Record& v2);
