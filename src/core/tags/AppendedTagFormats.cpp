// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/AppendedTagFormats.h"

#include "core/io/FileBytes.h"
#include "core/tags/LeadingTags.h"

#include <QByteArrayView>
#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 kId3v1Size = 128;
constexpr qint64 kApeFooterSize = 32;
constexpr quint32 kApeHasHeader = 1u << 31;
constexpr quint32 kApeIsHeader = 1u << 29;
constexpr QByteArrayView kApeSignature("APETAGEX");
constexpr QByteArrayView kLyricsBegin("LYRICSBEGIN");
constexpr qint64 kLyrics3v2FooterSize = 15; // six size digits and "LYRICS200"
constexpr qint64 kLyrics3v1MaxText = 5100;
constexpr QByteArrayView kMusicMatchSync("18273645");
constexpr qint64 kMusicMatchFooterSize = 48;
constexpr qint64 kMusicMatchOffsetsSize = 20;
constexpr qint64 kMusicMatchVersionSize = 256;
constexpr qint64 kMusicMatchHeaderSize = 256;
// Image extension, empty image binary and the unused field of a tag without an image.
constexpr qint64 kMusicMatchNoImageSize = 12;

// The n bytes at pos, all inside the file and at hand.
bool read(FileBytes& bytes, qint64 pos, qint64 n, char* out) {
    return pos >= 0 && pos + n <= bytes.fileSize() && bytes.copy(pos, n, out) == n;
}

bool matches(FileBytes& bytes, qint64 pos, QByteArrayView signature) {
    char buffer[32];
    return signature.size() <= qsizetype(sizeof buffer) &&
           read(bytes, pos, signature.size(), buffer) &&
           std::memcmp(buffer, signature.data(), size_t(signature.size())) == 0;
}

quint32 littleEndian32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<AppendedTag> id3v1TagEndingAt(FileBytes& bytes, qint64 end) {
    if (!matches(bytes, end - kId3v1Size, "TAG"))
        return std::nullopt;
    return AppendedTag{AppendedTagKind::ID3v1, end - kId3v1Size, kId3v1Size};
}

std::optional<AppendedTag> id3v2TagEndingAt(FileBytes& bytes, qint64 end) {
    // The footer repeats the header with "3DI" for "ID3".
    char footer[kId3v2HeaderSize];
    if (!read(bytes, end - kId3v2HeaderSize, kId3v2HeaderSize, footer) ||
        std::memcmp(footer, "3DI", 3) != 0)
        return std::nullopt;
    std::memcpy(footer, "ID3", 3);
    const qint64 size = id3v2TagSize(QByteArrayView(footer, kId3v2HeaderSize));
    const qint64 start = end - size;
    char header[kId3v2HeaderSize];
    if (size == 0 || !read(bytes, start, kId3v2HeaderSize, header) ||
        id3v2TagSize(QByteArrayView(header, kId3v2HeaderSize)) != size)
        return std::nullopt;
    return AppendedTag{AppendedTagKind::ID3v2, start, size};
}

std::optional<AppendedTag> apeTagEndingAt(FileBytes& bytes, qint64 end) {
    char footer[kApeFooterSize];
    if (!read(bytes, end - kApeFooterSize, kApeFooterSize, footer) ||
        !QByteArrayView(footer, kApeFooterSize).startsWith(kApeSignature))
        return std::nullopt;
    const quint32 version = littleEndian32(footer + 8);
    const quint32 size = littleEndian32(footer + 12); // items and footer, no header
    const quint32 flags = littleEndian32(footer + 20);
    if ((version != 1000 && version != 2000) || (flags & kApeIsHeader) != 0 ||
        size < kApeFooterSize || qint64(size) > end)
        return std::nullopt;
    qint64 start = end - size;
    // Only version 2 has a header; trust the flag only where the header really stands.
    if (version == 2000 && (flags & kApeHasHeader) != 0 &&
        matches(bytes, start - kApeFooterSize, kApeSignature))
        start -= kApeFooterSize;
    const AppendedTagKind kind = version == 1000 ? AppendedTagKind::APEv1 : AppendedTagKind::APEv2;
    return AppendedTag{kind, start, end - start};
}

std::optional<AppendedTag> lyrics3v2TagEndingAt(FileBytes& bytes, qint64 end) {
    char footer[kLyrics3v2FooterSize];
    if (!read(bytes, end - kLyrics3v2FooterSize, kLyrics3v2FooterSize, footer) ||
        std::memcmp(footer + 6, "LYRICS200", 9) != 0)
        return std::nullopt;
    qint64 size = 0; // from "LYRICSBEGIN" up to the size digits
    for (int i = 0; i < 6; ++i) {
        if (!isDigit(footer[i]))
            return std::nullopt;
        size = size * 10 + (footer[i] - '0');
    }
    const qint64 start = end - kLyrics3v2FooterSize - size;
    if (size < kLyricsBegin.size() || !matches(bytes, start, kLyricsBegin))
        return std::nullopt;
    return AppendedTag{AppendedTagKind::Lyrics3v2, start, end - start};
}

std::optional<AppendedTag> lyrics3v1TagEndingAt(FileBytes& bytes, qint64 end) {
    constexpr qint64 kEndSize = 9; // "LYRICSEND"
    if (!matches(bytes, end - kEndSize, "LYRICSEND"))
        return std::nullopt;
    const qint64 textEnd = end - kEndSize;
    const qint64 from = std::max<qint64>(0, textEnd - kLyrics3v1MaxText - kLyricsBegin.size());
    const QByteArrayView window = bytes.from(from, textEnd - from);
    if (window.size() < textEnd - from)
        return std::nullopt;
    // The nearest begin mark, so that one met by chance in the audio never makes audio
    // count as lyrics.
    const qsizetype begin = window.first(textEnd - from).lastIndexOf(kLyricsBegin);
    if (begin < 0)
        return std::nullopt;
    return AppendedTag{AppendedTagKind::Lyrics3v1, from + begin, end - (from + begin)};
}

namespace {

// Where the version section of a MusicMatch tag starts, found by trying the audio
// meta-data sizes the tag versions used; -1 when none fits.
qint64 musicMatchVersionSection(FileBytes& bytes, qint64 metaEnd, const char* version) {
    // Versions up to 3.00 always used 7868 bytes, later ones one of three other sizes;
    // a tag whose version text lies is still found by trying the others.
    const bool early = std::memcmp(version, "3.00", 4) <= 0;
    const qint64 earlySizes[] = {7868};
    const qint64 laterSizes[] = {7936, 8004, 8132};
    for (int round = 0; round < 2; ++round) {
        const bool tryEarly = (round == 0) == early;
        const qint64* sizes = tryEarly ? earlySizes : laterSizes;
        const int count = tryEarly ? 1 : 3;
        for (int i = 0; i < count; ++i) {
            const qint64 start = metaEnd - sizes[i] - kMusicMatchVersionSize;
            if (matches(bytes, start, kMusicMatchSync))
                return start;
        }
    }
    return -1;
}

// Bytes of the image extension, image binary and unused sections, measured from the
// section offsets the tag keeps; the offsets are absolute positions from when the tag was
// written, so only their differences count. Without sensible offsets the tag is taken to
// hold no image.
qint64 musicMatchImageSections(const char* offsets, qint64 versionStart) {
    const qint64 imageExtension = littleEndian32(offsets);
    const qint64 imageBinary = littleEndian32(offsets + 4);
    const qint64 unused = littleEndian32(offsets + 8);
    const qint64 versionInfo = littleEndian32(offsets + 12);
    const qint64 metaData = littleEndian32(offsets + 16);
    const qint64 sections = versionInfo - imageExtension;
    const bool sensible = imageBinary - imageExtension == 4 && versionInfo - unused == 4 &&
                          metaData - versionInfo == kMusicMatchVersionSize &&
                          sections >= kMusicMatchNoImageSize && sections <= versionStart;
    return sensible ? sections : kMusicMatchNoImageSize;
}

} // namespace

std::optional<AppendedTag> musicMatchTagEndingAt(FileBytes& bytes, qint64 end) {
    char footer[kMusicMatchFooterSize];
    if (!read(bytes, end - kMusicMatchFooterSize, kMusicMatchFooterSize, footer) ||
        std::memcmp(footer, "Brava Software Inc.", 19) != 0)
        return std::nullopt;
    const char* version = footer + 32;
    if (!isDigit(version[0]) || version[1] != '.' || !isDigit(version[2]) || !isDigit(version[3]))
        return std::nullopt;
    char offsets[kMusicMatchOffsetsSize];
    const qint64 metaEnd = end - kMusicMatchFooterSize - kMusicMatchOffsetsSize;
    if (!read(bytes, metaEnd, kMusicMatchOffsetsSize, offsets))
        return std::nullopt;
    const qint64 versionStart = musicMatchVersionSection(bytes, metaEnd, version);
    if (versionStart < kMusicMatchNoImageSize)
        return std::nullopt;
    qint64 start = versionStart - musicMatchImageSections(offsets, versionStart);
    if (matches(bytes, start - kMusicMatchHeaderSize, kMusicMatchSync))
        start -= kMusicMatchHeaderSize;
    return AppendedTag{AppendedTagKind::MusicMatch, start, end - start};
}
