#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace fixtures {

TempDir::TempDir() { EXPECT_TRUE(m_dir.isValid()); }

static int frameLength(uint32_t header) {
    static const int kBitratesV1L3[16] = {0, 32, 40, 48, 56, 64, 80, 96,
                                          112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRatesV1[4] = {44100, 48000, 32000, 0};
    const int bitrate = kBitratesV1L3[(header >> 12) & 0xF];
    const int rate = kRatesV1[(header >> 10) & 0x3];
    const int padding = (header >> 9) & 1;
    if (bitrate == 0 || rate == 0)
        return 4;
    return 144 * bitrate * 1000 / rate + padding;
}

QByteArray mpegFrame(uint32_t header) {
    QByteArray frame(frameLength(header), '\0');
    frame[0] = char(header >> 24);
    frame[1] = char(header >> 16);
    frame[2] = char(header >> 8);
    frame[3] = char(header);
    return frame;
}

QByteArray mpegFrames(int count, uint32_t header) {
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += mpegFrame(header);
    return out;
}

static void put(QByteArray& tag, int offset, const QByteArray& bytes, int length) {
    for (int i = 0; i < length && i < bytes.size(); ++i)
        tag[offset + i] = bytes[i];
}

QByteArray id3v1Tag(const V1Fields& f) {
    QByteArray tag(128, '\0');
    put(tag, 0, "TAG", 3);
    put(tag, 3, f.title, 30);
    put(tag, 33, f.artist, 30);
    put(tag, 63, f.album, 30);
    put(tag, 93, f.year, 4);
    put(tag, 97, f.comment, 28);
    tag[126] = char(f.track);
    tag[127] = char(f.genre);
    return tag;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace fixtures
