// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldWriteCheck.h"

#include "core/batch/TagWriter.h"
#include "core/io/FileBytes.h"
#include "core/mpeg/MpegFrameRun.h"
#include "core/tags/AppendedTags.h"
#include "core/tags/Id3v2Header.h"
#include "core/tags/LeadingTags.h"

#include <QFile>
#include <exception>
#include <optional>

namespace {

constexpr qint64 kId3v1Size = 128;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes behind the tag at the file's start; the whole file when it does not start
// with one that ends inside it.
QByteArray behindLeadingTag(const QByteArray& bytes) {
    // An ID3v2 header takes 10 bytes, so at most that many are handed over. In a file of 300 bytes
    // a size of 100 leaves bytes 100 to 299, while a size of 400 leaves the whole file.
    const qint64 size =
        id3v2TagSize(QByteArrayView(bytes).first(qMin<qsizetype>(bytes.size(), 10)));
    return size > 0 && size <= bytes.size() ? bytes.mid(size) : bytes;
}

bool hasId3v1(const QByteArray& bytes) {
    return bytes.size() >= kId3v1Size && bytes.mid(bytes.size() - kId3v1Size, 3) == "TAG";
}

FileBytes bytesOf(const QByteArray& file) {
    return FileBytes(file.size(), file);
}

// Whether the bytes of `before` from `from` on may stand behind a new leading tag
// although the old tag declared more: MPEG audio starts there, or an appended tag
// starts between there and the declared end.
bool mayOwnLess(const QByteArray& before, qint64 from, qint64 declaredEnd) {
    FileBytes bytes = bytesOf(before);
    if (mpegAudioStartsAt(bytes, from))
        return true;
    const qint64 appended = before.size() - findAppendedTags(bytes).bytes;
    return appended >= from && appended < declaredEnd;
}

QString checkId3v2Write(const QByteArray& before, const QByteArray& after) {
    if (after == before)
        return QString();
    const qint64 newTag =
        id3v2TagSize(QByteArrayView(after).first(qMin<qsizetype>(after.size(), 10)));
    if (newTag == 0)
        return QStringLiteral("the written file does not start with an ID3v2 tag");
    const QByteArray kept = after.mid(qMin<qint64>(newTag, after.size()));
    // A new tag goes in front of the whole file.
    if (kept == before)
        return QString();
    // The old leading tag is replaced: what follows it stays. A declared size that ran on
    // into the audio or an appended tag may leave more behind the new tag.
    const QByteArray behind = behindLeadingTag(before);
    const qint64 declaredEnd = before.size() - behind.size();
    if (kept == behind)
        return QString();
    if (kept.size() > behind.size() && before.endsWith(kept) &&
        mayOwnLess(before, before.size() - kept.size(), declaredEnd))
        return QString();
    return QStringLiteral("bytes behind the ID3v2 tag changed");
}

QString checkId3v1Write(const QByteArray& before, const QByteArray& after) {
    // A file of 1000 bytes that ends with a tag gives 872 and must again have 1000 bytes after a
    // write; without a tag it gives 1000 and must grow to 1128.
    const qint64 front = before.size() - (hasId3v1(before) ? kId3v1Size : 0);
    if (after.left(front) != before.left(front))
        return QStringLiteral("bytes in front of the ID3v1.1 tag changed");
    if (after != before && (after.size() != front + kId3v1Size || !hasId3v1(after)))
        return QStringLiteral("the written file does not end with one ID3v1.1 tag");
    return QString();
}

} // namespace

FieldWriteCase FieldWriteCase::fromInput(const QByteArray& input) {
    FieldWriteCase write;
    const quint8 choice = input.size() > 0 ? quint8(input[0]) : 0;
    write.side = (choice & 0x80) ? TagSide::Id3v1 : TagSide::Id3v2;
    write.field = kTagFields[size_t(choice & 0x7F) % kTagFields.size()];
    const int length = (input.size() > 1 ? quint8(input[1]) : 0) * 37;
    switch (write.field) {
    case TagField::Year:
        write.text = length == 0 ? QString() : QStringLiteral("1999");
        break;
    case TagField::Track:
        write.text = length == 0 ? QString() : QString::number(length % 256);
        break;
    case TagField::Genre:
        write.text = length == 0 ? QString() : QStringLiteral("Rock");
        break;
    default:
        write.text = QStringLiteral("Zürich ").repeated(length / 7 + (length > 0));
        break;
    }
    write.file = input.mid(2);
    return write;
}

namespace {

// The file's bytes after the write; none when the write failed (it threw).
std::optional<QByteArray> writeInto(const QString& path, const FieldWriteCase& write,
                                    const QByteArray& file, QString& failure) {
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(file) != file.size()) {
            failure = QStringLiteral("cannot set up %1").arg(path);
            return std::nullopt;
        }
    }
    try {
        writeTagFields(path, write.side, {FieldWrite{write.field, write.text}});
    } catch (const std::exception&) {
        // A refused or failed write must leave the file as it was.
        if (fileBytes(path) != file)
            failure = QStringLiteral("a failed write changed the file");
        return std::nullopt;
    }
    return fileBytes(path);
}

// MPEG frames whose bytes hold no frame id and no further frame sync, so that nothing
// in them can be taken for a frame of a tag or for another frame's start.
QByteArray plantedAudio() {
    QByteArray audio;
    for (int f = 0; f < 4; ++f) {
        QByteArray frame(417, '\0');
        frame.replace(0, 4, QByteArray("\xFF\xFB\x90\x64", 4));
        for (qsizetype i = 4; i < frame.size(); ++i)
            frame[i] = char(0x80 + (i * 7 + f * 13) % 0x7F);
        audio += frame;
    }
    return audio;
}

qint64 bigEndian(const QByteArray& bytes, qint64 pos, int count) {
    qint64 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | quint8(bytes[pos + i]);
    return value;
}

// The declared end of the file's leading tag when its frames, read plainly, stay inside
// it: a tag without flags whose frames end at padding, at bytes that are no frame or at
// the declared end. None for any other file: a frame header that would straddle the end,
// and version 2.4 frame sizes that read differently as syncsafe and as plain numbers.
std::optional<qint64> plainTagEnd(const QByteArray& file) {
    const Id3v2Extent tag = locateId3v2Tag(file.left(kId3v2HeaderSize));
    if (tag.kind != Id3v2Extent::Kind::Valid || file[5] != '\0' || tag.length > file.size())
        return std::nullopt;
    const int header = tag.majorVersion == 2 ? 6 : 10;
    const int id = tag.majorVersion == 2 ? 3 : 4;
    for (qint64 pos = kId3v2HeaderSize;;) {
        if (pos == tag.length || file[pos] == '\0')
            return tag.length;
        if (pos + header > tag.length)
            return std::nullopt;
        for (int i = 0; i < id; ++i) {
            const char c = file[pos + i];
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
                return tag.length;
        }
        const qint64 size =
            bigEndian(file, pos + id, header - id - (tag.majorVersion == 2 ? 0 : 2));
        if (tag.majorVersion == 4 && size > 127)
            return std::nullopt;
        pos += header + size;
        if (pos > tag.length)
            return std::nullopt;
    }
}

// The same write into the file with MPEG audio planted behind its leading tag and the
// tag's declared size running into it: a write that succeeds keeps the audio.
QString checkDeclaredSizeWrite(const QString& path, const FieldWriteCase& write) {
    const std::optional<qint64> end =
        write.side == TagSide::Id3v2 ? plainTagEnd(write.file) : std::nullopt;
    if (!end)
        return QString();
    // Audio planted behind the tag, which the tag's declared size is then made to run
    // into by up to all of it.
    const QByteArray audio = plantedAudio();
    const QByteArray rest = write.file.mid(*end);
    const qint64 into = 1 + qint64(quint8(write.file.back())) * 7 % audio.size();
    QByteArray file = write.file.left(*end) + audio + rest;
    const qint64 body = *end + into - kId3v2HeaderSize;
    file.replace(6, 4, id3v2Header(3, body + kId3v2HeaderSize).mid(6, 4));

    QString failure;
    const std::optional<QByteArray> after = writeInto(path, write, file, failure);
    if (!failure.isEmpty() || !after)
        return failure;
    if (!after->endsWith(audio + rest))
        return QStringLiteral(
            "a write into a tag whose size runs into the audio changed the audio");
    return QString();
}

} // namespace

QString checkFieldWrite(const QString& path, const FieldWriteCase& write) {
    QString failure;
    const std::optional<QByteArray> after = writeInto(path, write, write.file, failure);
    if (!failure.isEmpty())
        return failure;
    if (after)
        failure = write.side == TagSide::Id3v2 ? checkId3v2Write(write.file, *after)
                                               : checkId3v1Write(write.file, *after);
    return failure.isEmpty() ? checkDeclaredSizeWrite(path, write) : failure;
}
