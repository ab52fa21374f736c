// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/TagRemoval.h"

#include "core/base/InputError.h"
#include "core/io/FileAttributes.h"
#include "core/io/FileBytes.h"
#include "core/io/RawFile.h"
#include "core/io/SafeWrite.h"
#include "core/io/WriteLock.h"
#include "core/tags/AppendedTags.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/Id3v2Header.h"
#include "core/tags/LeadingTagCut.h"

#include <QCoreApplication>
#include <QList>

// Each removal gives the owner write permission only where it changes bytes.
void removeId3v1Tag(const QString& path) {
    id3v1::removeTag(path);
}

void cutLeadingBytes(const QString& path) {
    if (!hasMp3Extension(path))
        return;
    // One open of the file for the lock, the read and the rewrite.
    const WriteLock lock(path, WriteLock::Access::ReadWrite);
    LeadingTagCut cut;
    qint64 size = 0;
    {
        const RawFile file(path, lock);
        size = file.size();
        FileBytes bytes(size, file.readUpTo(0, FileBytes::kBlockSize), 0,
                        [&file](qint64 pos, qint64 length) { return file.readUpTo(pos, length); });
        cut = measureLeadingTagCut(bytes);
    }
    if (cut.damaged)
        throw InputError(damagedId3v2Text() +
                         QCoreApplication::translate("TagRemoval", " Nothing was removed."));
    if (cut.bytes == 0)
        return;
    // A file that is nothing but a tag would be left empty: that is never what was meant.
    if (cut.bytes >= size)
        throw InputError(QCoreApplication::translate(
            "TagRemoval", "The file holds nothing but its ID3v2 tag; nothing was removed."));
    clearAttributes(path);
    replaceLeadingBytes(path, cut.bytes, QByteArray());
}

void removeLyrics(const QString& path) {
    removeId3v2Lyrics(path);
}

void removePictures(const QString& path) {
    removeId3v2Pictures(path);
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

void removeNonId3Tags(const QString& path) {
    if (!hasMp3Extension(path))
        return;
    const WriteLock lock(path, WriteLock::Access::ReadWrite);
    QByteArray tail;
    qint64 audioEnd = 0;
    {
        const RawFile file(path, lock);
        const qint64 size = file.size();
        const qint64 blockPos = qMax<qint64>(0, size - FileBytes::kBlockSize);
        FileBytes bytes(size, file.readUpTo(blockPos, size - blockPos), blockPos,
                        [&file](qint64 pos, qint64 length) { return file.readUpTo(pos, length); });
        const AppendedTags appended = findAppendedTags(bytes);
        const QList<AppendedTag> kept = keptTags(appended);
        if (kept.size() == appended.tags.size())
            return;
        audioEnd = size - appended.bytes;
        for (const AppendedTag& tag : kept)
            tail += file.readAt(tag.offset, tag.size);
    }
    clearAttributes(path);
    replaceTrailingBytes(path, audioEnd, tail);
}

void cleanFile(const QString& path) {
    id3v1::cleanTag(path);
}
