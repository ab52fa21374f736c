// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/AppendedTags.h"

#include <optional>

class FileBytes;

// Recognisers for one appended tag that ends right before `end`, each from its format's
// own signatures and size fields. A size that points before the file's start, or a
// signature missing where the size says the tag begins, means no tag.
std::optional<AppendedTag> id3v1TagEndingAt(FileBytes& bytes, qint64 end);
std::optional<AppendedTag> id3v2TagEndingAt(FileBytes& bytes, qint64 end);
std::optional<AppendedTag> apeTagEndingAt(FileBytes& bytes, qint64 end);
std::optional<AppendedTag> lyrics3v2TagEndingAt(FileBytes& bytes, qint64 end);
// Lyrics3 version 1 has no size field and stands only right before an ID3v1 tag.
std::optional<AppendedTag> lyrics3v1TagEndingAt(FileBytes& bytes, qint64 end);
std::optional<AppendedTag> musicMatchTagEndingAt(FileBytes& bytes, qint64 end);
