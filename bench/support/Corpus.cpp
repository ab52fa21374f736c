// SPDX-License-Identifier: GPL-3.0-or-later
#include "Corpus.h"

#include "Mp3Builder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <random>

namespace corpus {

namespace {

// Artist, album and track all come from the file index by integer division: index 1234 is track 5
// of album 123 by artist 12, in the tag as in the path.
constexpr int kFilesPerAlbum = 10;
constexpr int kAlbumsPerArtist = 10;

QString title(int index, bool nonAscii) {
    if (nonAscii)
        return QStringLiteral("Björk — 東京 %1").arg(index);
    return QStringLiteral("Track %1").arg(index);
}

// Junk in front of the audio, holding a pattern that looks like a frame header but has
// no second header one frame later.
QByteArray junk(std::mt19937& rng) {
    // The length is 500 to 2999 bytes. Masking with 0x7F below keeps every random byte under 0x80,
    // so no 0xFF that could start a frame sync arises by chance.
    QByteArray out(int(500 + rng() % 2500), '\0');
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = char(rng() & 0x7F);
    // The length is passed explicitly because the pattern ends in a zero byte; four bytes replace
    // four, so the size stays the same.
    out.replace(out.size() / 2, 4, QByteArray("\xFF\xFB\x90\x00", 4));
    return out;
}

QByteArray leadingTag(int index, std::mt19937& rng) {
    const bool nonAscii = rng() % 100 < 15;
    mp3::Id3v2Tag tag;
    tag.text("TIT2", title(index, nonAscii))
        .text("TPE1", QStringLiteral("Artist %1").arg(index / (kFilesPerAlbum * kAlbumsPerArtist)))
        .text("TALB", QStringLiteral("Album %1").arg(index / kFilesPerAlbum))
        .text("TYER", QStringLiteral("%1").arg(1960 + index % 60))
        .text("TRCK", QStringLiteral("%1/%2").arg(index % kFilesPerAlbum + 1).arg(kFilesPerAlbum))
        .text("TCON", QStringLiteral("(17)"))
        .comment(QStringLiteral("generated"));
    if (rng() % 100 < 10)
        tag.lyrics(QStringLiteral("La la la\nla la %1\n").arg(index));
    if (rng() % 100 < 10)
        tag.picture(30 * 1024);
    tag.padding(int(rng() % 2048));
    return tag.bytes();
}

QString relativePath(int index, unsigned seed) {
    const int album = index / kFilesPerAlbum;
    const int artist = album / kAlbumsPerArtist;
    // With seed 1, indexes 49, 99, 149 and so on get the upper-case extension.
    const char* ext = (index + int(seed)) % 50 == 0 ? ".MP3" : ".mp3";
    return QStringLiteral("Artist %1/Album %2/%3 - Track %4%5")
        .arg(artist, 3, 10, QLatin1Char('0'))
        .arg(album, 4, 10, QLatin1Char('0'))
        .arg(index % kFilesPerAlbum + 1, 2, 10, QLatin1Char('0'))
        .arg(index)
        .arg(QString::fromLatin1(ext));
}

} // namespace

QByteArray fileBytes(int index, unsigned seed) {
    // Each file has its own generator, so its bytes depend on index and seed alone, not on the
    // count. Every draw shifts the later ones: adding or reordering one changes the generated
    // files.
    std::mt19937 rng(seed * 7919u + unsigned(index));
    QByteArray out;
    if (rng() % 100 < 70)
        out += leadingTag(index, rng);
    if (rng() % 100 < 5)
        out += junk(rng);
    const int frameCount = int(180 + rng() % 120);
    out += rng() % 100 < 30 ? mp3::vbrStream(frameCount) : mp3::frames(frameCount);
    if (rng() % 100 < 80) {
        mp3::V1Tag v1;
        // Always the ASCII title, since Latin-1 cannot hold the Japanese characters; it may
        // therefore differ from the title in the leading tag.
        v1.title = title(index, false).toLatin1();
        v1.artist = "Some Artist";
        v1.album = "Some Album";
        v1.year = "1999";
        v1.track = index % kFilesPerAlbum + 1;
        v1.genre = int(rng() % 148);
        out += mp3::id3v1(v1);
    }
    return out;
}

namespace {

constexpr qint64 kSparseHead = 40 * 1024;
constexpr qint64 kSparseTail = 4 * 1024;

bool writeFileBytes(QFile& file, const QByteArray& bytes, bool sparse) {
    if (!sparse || bytes.size() <= kSparseHead + kSparseTail)
        return file.write(bytes) == bytes.size();
    // Seeking past the end before writing leaves the hole, which reads back as zeros. For 100,000
    // bytes the head ends at 40,960 and the tail starts at 95,904.
    const qint64 tailAt = bytes.size() - kSparseTail;
    return file.write(bytes.constData(), kSparseHead) == kSparseHead && file.seek(tailAt) &&
           file.write(bytes.constData() + tailAt, kSparseTail) == kSparseTail;
}

Stats write(const QString& folder, int count, unsigned seed, bool sparse) {
    Stats stats;
    QDir root(folder);
    for (int i = 0; i < count; ++i) {
        const QString path = root.filePath(relativePath(i, seed));
        // Relies on indexes ascending from 0: the first file of an album creates the folder for
        // the other nine.
        if (i % kFilesPerAlbum == 0)
            root.mkpath(QFileInfo(path).absolutePath());
        const QByteArray bytes = fileBytes(i, seed);
        QFile file(path);
        // The first failure ends the run, and the caller sees it as a file count below the one
        // requested.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            !writeFileBytes(file, bytes, sparse))
            return stats;
        ++stats.files;
        // Counts the full length, holes included.
        stats.bytes += bytes.size();
    }
    return stats;
}

} // namespace

Stats generate(const QString& folder, int count, unsigned seed) {
    return write(folder, count, seed, false);
}

Stats generateSparse(const QString& folder, int count, unsigned seed) {
    return write(folder, count, seed, true);
}

} // namespace corpus
