// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Mp3Builder.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

// Small files made by the tests themselves, in a temporary folder per test.
namespace fixtures {

// A fresh temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// The tests' names for the frames and ID3v1.1 tags of the MP3 builder (Mp3Builder.h).
// One MPEG audio frame, by default 128 kbps, 44100 Hz, joint stereo, no CRC: 417 bytes.
inline QByteArray mpegFrame(uint32_t header = mp3::kCbr128Stereo) {
    return mp3::frame(header);
}
// `count` such frames in a row.
inline QByteArray mpegFrames(int count, uint32_t header = mp3::kCbr128Stereo) {
    return mp3::frames(count, header);
}
// A 128-byte ID3v1.1 tag with the given raw field bytes, zero padded.
using V1Fields = mp3::V1Tag;
inline QByteArray id3v1Tag(const V1Fields& fields) {
    return mp3::id3v1(fields);
}

// Writes bytes to a file (creating folders), failing the test on error.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// Descriptors, closed with the object.
struct OpenDescriptors {
    std::vector<int> fds;
    OpenDescriptors() = default;
    OpenDescriptors(const OpenDescriptors&) = delete;
    OpenDescriptors& operator=(const OpenDescriptors&) = delete;
    ~OpenDescriptors();
};
// Adds `count` files of 4 KiB in `dir`, open for reading and writing, to `open`.
void openWritableFiles(const TempDir& dir, int count, OpenDescriptors& open);
// How many descriptors the process has open.
qsizetype openDescriptorCount();
// What this process's open descriptors point at inside FOLDER (none, once all are closed).
QStringList openDescriptorsUnder(const QString& folder);

} // namespace fixtures
