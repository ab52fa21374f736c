#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>

// Small files made by the tests themselves, in a temporary folder per test.
namespace fixtures {

// A fresh temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// One MPEG audio frame: the four header bytes followed by zero bytes up to the
// frame length the header announces (MPEG 1 Layer III unless the header says
// otherwise). The default is 128 kbps, 44100 Hz, joint stereo, no CRC: 417 bytes.
QByteArray mpegFrame(uint32_t header = 0xFFFB9064u);
// `count` such frames in a row.
QByteArray mpegFrames(int count, uint32_t header = 0xFFFB9064u);

struct V1Fields {
    // Raw bytes, cut to the field sizes. Each has an initializer so that tests can name
    // only the fields they set ({.title = "Song"}) without warnings.
    QByteArray title = {};
    QByteArray artist = {};
    QByteArray album = {};
    QByteArray year = {};
    QByteArray comment = {};
    int track = 0;
    int genre = 12;
};
// A 128-byte ID3v1.1 tag with the given raw field bytes, zero padded.
QByteArray id3v1Tag(const V1Fields& fields);

// Writes bytes to a file (creating folders), failing the test on error.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

} // namespace fixtures
