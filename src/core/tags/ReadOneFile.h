// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackFileReader.h"

class FileBlocks;

// The per-file step of a load: a fresh error entry, the MPEG texts, the path record, the
// ID3v1.1 record (the no-tag record and the cause when the tag cannot be read) and the
// ID3v2.x record (the unreadable record and a system code when its read fails). Never
// throws: every failure ends up in the error entry, and so does a warning about an ID3v2
// tag whose declared size runs into the audio or a tag behind it.
TrackFileRecords readOneFile(const QString& path, const QString& name);

// The records of a file of which nothing could be read: the no-tag ID3v1.1 record, the
// unreadable ID3v2.x record and the MPEG texts of a file without a valid frame.
TrackFileRecords noTagRecords(const QString& path, const QString& name);

// The in-memory part of readOneFile: parses a file's blocks (which may read further
// bytes through them). Never throws.
TrackFileRecords readTrackBlocks(FileBlocks& blocks, const QString& path, const QString& name);
