#include "core/batch/TagRemoval.h"

#include "core/io/FileAttributes.h"
#include "core/io/FileBytes.h"
#include "core/io/RawFile.h"
#include "core/io/SafeWrite.h"
#include "core/mpeg/CMpgHeader.h"
#include "core/tags/AppendedTags.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/massid3lib.h"

#include <QList>

void RemoveID3v11Tag(const QString& path) {
    ClearAttributes(path);
    massid3lib::RemoveTag(path);
}

void CutLeadingBytes(const QString& path) {
    if (!hasMp3Extension(path))
        return;
    ClearAttributes(path);
    const qint64 audioStart = CMpgHeader::fromFile(path).headerPosition();
    if (audioStart > 0)
        replaceLeadingBytes(path, audioStart, QByteArray());
}

void RemoveLyrics(const QString& path) {
    ClearAttributes(path);
    RemoveID3v2Lyrics(path);
}

void RemovePictures(const QString& path) {
    ClearAttributes(path);
    RemoveID3v2Pictures(path);
}

// The ID3 tags behind the audio that stay: an ID3v2 tag appended with its footer, and
// the ID3v1 tag when it is the file's last.
static QList<AppendedTag> keptTags(const AppendedTags& appended) {
    QList<AppendedTag> kept;
    for (const AppendedTag& tag : appended.tags) {
        if (tag.kind == AppendedTagKind::ID3v2)
            kept.append(tag);
    }
    if (!appended.tags.isEmpty() && appended.tags.last().kind == AppendedTagKind::ID3v1)
        kept.append(appended.tags.last());
    return kept;
}

void RemoveNonID3Tags(const QString& path) {
    if (!hasMp3Extension(path))
        return;
    ClearAttributes(path);
    QByteArray tail;
    qint64 audioEnd = 0;
    {
        const RawFile file(path, RawFile::Mode::Read);
        const qint64 size = file.size();
        const qint64 blockPos = qMax<qint64>(0, size - FileBytes::kBlockSize);
        FileBytes bytes(size, file.readUpTo(blockPos, size - blockPos), blockPos,
                        [&file](qint64 pos, qint64 length) { return file.readUpTo(pos, length); });
        const AppendedTags appended = findAppendedTags(bytes);
        const QList<AppendedTag> kept = keptTags(appended);
        if (kept.size() == appended.tags.size())
            return;
        audioEnd = size - appended.nBytes;
        for (const AppendedTag& tag : kept)
            tail += file.readAt(tag.nOffset, tag.nSize);
    }
    replaceTrailingBytes(path, audioEnd, tail);
}

void CleanFile(const QString& path) {
    ClearAttributes(path);
    massid3lib::CleanTag(path);
}
