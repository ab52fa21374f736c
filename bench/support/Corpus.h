// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// A folder tree of generated MP3 files that looks like a music collection: artist and
// album folders, CBR and VBR audio, ID3v1.1 and ID3v2.3 tags, some with a picture, some
// with lyrics, some with non-ASCII text, some with junk before the first frame.
namespace corpus {

struct Stats {
    int files = 0;
    qint64 bytes = 0;
};

// The bytes of the i-th file of a corpus made with this seed.
QByteArray fileBytes(int index, unsigned seed);

// Writes count files under folder (created as needed). Returns what was written.
Stats generate(const QString& folder, int count, unsigned seed = 1);

// The same files with the audio between their first 40 KiB and their last 4 KiB left as a
// hole (it reads as zeros and takes no room on the disk): everything a load reads of
// them is as generate() writes it, so that 100,000 files fit in a few GB.
Stats generateSparse(const QString& folder, int count, unsigned seed = 1);

} // namespace corpus
