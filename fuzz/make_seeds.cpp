// SPDX-License-Identifier: GPL-3.0-or-later
// Writes small MP3 inputs for the fuzz targets into a folder: make_seeds FOLDER
#include "Mp3Builder.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// Each sample is put together in memory from the mp3 builder's parts (ID3v2 tags, audio frames, an
// ID3v1 block) and written under a fixed name, so a later run replaces the files of an earlier
// one. main builds one ID3v1 tag and two ID3v2 tags first and shares them between the samples.
// Tags with a false size come from declaring, which works on its own copy and leaves the shared
// tag as it was.
void save(const QDir& dir, const char* name, const QByteArray& bytes) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// The tag with a header that declares `length` bytes in all, as broken taggers leave it.
QByteArray declaring(QByteArray tag, qint64 length) {
    // Bytes 6 to 9 of an ID3v2 header hold the size without the 10-byte header itself, seven bits
    // to a byte. A length of 1000 is stored as 990, the bytes 00 00 07 5E.
    tag.replace(6, 4, mp3::syncSafe(uint32_t(length - 10)));
    return tag;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_seeds FOLDER\n");
        return 2;
    }
    QDir dir;
    // mkpath resolves a relative argument against this QDir, which is still the current directory;
    // after setPath it would create FOLDER inside FOLDER.
    dir.mkpath(QString::fromLocal8Bit(argv[1]));
    dir.setPath(QString::fromLocal8Bit(argv[1]));

    mp3::V1Tag v1;
    v1.title = "Title";
    v1.artist = "Artist";
    v1.comment = "Comment";
    v1.track = 3;
    v1.genre = 17;
    const QByteArray tag = mp3::Id3v2Tag()
                               .text("TIT2", QStringLiteral("Title"))
                               .text("TPE2", QStringLiteral("Band"))
                               .text("TRCK", QStringLiteral("3/12"))
                               .comment(QStringLiteral("c1"), QStringLiteral("ID3v1 Comment"))
                               .comment(QStringLiteral("c2"))
                               .padding(64)
                               .bytes();
    const QByteArray wide = mp3::Id3v2Tag()
                                .text("TIT2", QStringLiteral("Björk — 東京"))
                                .lyrics(QStringLiteral("la la\nla"))
                                .picture(200)
                                .bytes();

    save(dir, "cbr.mp3", mp3::frames(4));
    save(dir, "cbr_v1.mp3", mp3::frames(3) + mp3::id3v1(v1));
    save(dir, "v2_cbr_v1.mp3", tag + mp3::frames(3) + mp3::id3v1(v1));
    save(dir, "v2_wide_vbr.mp3", wide + mp3::vbrStream(4));
    save(dir, "mono_xing.mp3",
         mp3::xingFrame(mp3::kCbr128Mono, 10, 5000) + mp3::frames(2, mp3::kCbr128Mono));
    save(dir, "mpeg2.mp3",
         mp3::xingFrame(mp3::kMpeg2Cbr64, 0, 0) + mp3::frames(3, mp3::kMpeg2Cbr64));
    // The explicit length keeps the zero byte and the text behind it; without it the array would
    // end after three bytes.
    save(dir, "junk_first.mp3",
         QByteArray("\xFF\xFB\x90\x00junkjunk", 12) + mp3::frames(3) + mp3::id3v1(v1));
    // Declared sizes that run into the audio, and into the ID3v1 tag.
    save(dir, "v2_size_into_audio.mp3",
         declaring(tag, tag.size() + 600) + mp3::frames(4) + mp3::id3v1(v1));
    const QByteArray audio = mp3::frames(3);
    // The declared end falls two bytes into the ID3v1 tag, in the middle of its "TAG" mark.
    save(dir, "v2_size_into_v1.mp3",
         declaring(tag, tag.size() + audio.size() + 2) + audio + mp3::id3v1(v1));
    save(dir, "tag_only.mp3", tag);
    save(dir, "short.mp3", QByteArray("TAG", 3));
    save(dir, "empty.mp3", QByteArray());
    return 0;
}
