// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackRecords.h"

#include <QByteArrayView>
#include <optional>

// The record of a whole ID3v2 tag (header included), read straight from its bytes
// without building any frame: the loader meets thousands of tags, and TagLib's parse
// costs as much as reading the file. It answers only for plain tags it reads exactly as
// TagLib does (v2.3 and v2.4 with no tag or frame flags, frames and texts it knows);
// anything else gives none, and the caller asks TagLib.
std::optional<Id3v2Record> walkId3v2Record(QByteArrayView tag);
