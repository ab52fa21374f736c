// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filter/FilterTextIndex.h"

#include "core/filter/FoldedText.h"
#include "core/filter/ParallelPieces.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Appends the folded text and its end mark. ASCII text is lowered in place, which is
// what folding does to it, without a copy.
void appendFolded(QByteArray& buffer, QStringView text) {
    if (isAsciiText(text)) {
        const qsizetype at = buffer.size();
        buffer.resize(at + text.size());
        char* out = buffer.data() + at;
        for (QChar c : text) {
            const char16_t u = c.unicode();
            *out++ = char(u >= u'A' && u <= u'Z' ? u + 32 : u);
        }
    } else {
        // No word the index takes holds a surrogate or a replacement character: an
        // undecodable byte of a path, a lone surrogate or a pair all become the latter,
        // which UTF-8 keeps as it is.
        QString folded = foldedText(text);
        for (QChar& c : folded) {
            if (c.isSurrogate())
                c = QChar::ReplacementCharacter;
        }
        buffer += folded.toUtf8();
    }
    buffer += '\0';
}

template <typename Rec> void appendTagTexts(QByteArray& buffer, const Rec& rec) {
    for (const QString* text :
         {&rec.title, &rec.artist, &rec.album, &rec.year, &rec.comment, &rec.track, &rec.genre})
        appendFolded(buffer, *text);
}

} // namespace

namespace {

// The folded texts of a run of files, their places counted from the run's start and
// their groups numbered within the run.
struct Part {
    QByteArray buffer;
    std::vector<quint32> starts;
    std::vector<quint32> groupOf;
    QList<QByteArray> groups;
};

// Files are folded in pieces of this many, on several cores for a large store.
constexpr qsizetype kPieceFiles = 4096;

void foldPart(const TrackStore& store, qsizetype from, qsizetype to, Part& part) {
    part.starts.reserve(size_t(to - from) * 3);
    part.groupOf.reserve(size_t(to - from));
    // About 150 bytes a file in a usual folder; the buffer grows as it needs.
    part.buffer.reserve((to - from) * 160);
    QHash<QByteArray, quint32> groupNumbers;
    QByteArray group;
    quint32 lastGroup = 0;
    for (qsizetype e = from; e < to; ++e) {
        part.starts.push_back(quint32(part.buffer.size()));
        appendTagTexts(part.buffer, store.id3v1(e));
        part.starts.push_back(quint32(part.buffer.size()));
        appendFolded(part.buffer, store.file(e).filePath);
        // Each text read alone: a whole record would copy every text, and the pieces on
        // other threads copy the same shared ones.
        for (QString MpegRecord::*field : {&MpegRecord::fileSize, &MpegRecord::headerPosition,
                                           &MpegRecord::length, &MpegRecord::frames})
            appendFolded(part.buffer, store.mpegText(e, field));
        group.clear();
        for (QString MpegRecord::*field :
             {&MpegRecord::mpegVersion, &MpegRecord::bitrate, &MpegRecord::frequency,
              &MpegRecord::mode, &MpegRecord::crc, &MpegRecord::copyright, &MpegRecord::original,
              &MpegRecord::emphasis})
            appendFolded(group, store.mpegText(e, field));
        if (part.groups.isEmpty() || group != part.groups[lastGroup]) {
            auto it = groupNumbers.constFind(group);
            if (it == groupNumbers.constEnd()) {
                it = groupNumbers.insert(group, quint32(part.groups.size()));
                part.groups.append(group);
            }
            lastGroup = it.value();
        }
        part.groupOf.push_back(lastGroup);
        const ErrorStatus& status = store.status(e);
        if (!status.showsOk())
            appendFolded(part.buffer, status.text());
        part.starts.push_back(quint32(part.buffer.size()));
        appendTagTexts(part.buffer, store.id3v2(e));
    }
}

} // namespace

FilterTextIndex::FilterTextIndex(const TrackStore& store) {
    const qsizetype count = store.elementCount();
    const qsizetype pieces = (count + kPieceFiles - 1) / kPieceFiles;
    std::vector<Part> parts(static_cast<size_t>(pieces));
    runInPieces(pieces, [&](qsizetype piece, int) {
        foldPart(store, piece * kPieceFiles, std::min(count, (piece + 1) * kPieceFiles),
                 parts[size_t(piece)]);
    });
    qsizetype total = 0;
    for (const Part& part : parts)
        total += part.buffer.size();
    if (total > qsizetype(std::numeric_limits<quint32>::max()))
        return; // no folder is that large; the search goes without
    // The pieces joined in order, each group once.
    m_buffer.reserve(total);
    m_starts.reserve(size_t(count) * 3 + 1);
    m_groupOf.reserve(size_t(count));
    QHash<QByteArray, quint32> groupNumbers;
    for (Part& part : parts) {
        const quint32 base = quint32(m_buffer.size());
        m_buffer += part.buffer;
        for (quint32 start : part.starts)
            m_starts.push_back(base + start);
        std::vector<quint32> number(size_t(part.groups.size()));
        for (qsizetype g = 0; g < part.groups.size(); ++g) {
            auto it = groupNumbers.constFind(part.groups[g]);
            if (it == groupNumbers.constEnd()) {
                it = groupNumbers.insert(part.groups[g], quint32(m_groups.size()));
                m_groups.append(part.groups[g]);
            }
            number[size_t(g)] = it.value();
        }
        for (quint32 local : part.groupOf)
            m_groupOf.push_back(number[local]);
        part = Part(); // its memory goes as soon as it is joined
    }
    m_starts.push_back(quint32(m_buffer.size()));
}

std::vector<bool> FilterTextIndex::groupsHolding(QByteArrayView foldedWord) const {
    std::vector<bool> holding(size_t(m_groups.size()), false);
    for (qsizetype g = 0; g < m_groups.size(); ++g)
        holding[size_t(g)] = holdsBytes(m_groups[g], foldedWord);
    return holding;
}

qsizetype FilterTextIndex::bytes() const {
    qsizetype groups = 0;
    for (const QByteArray& group : m_groups)
        groups += group.capacity() + qsizetype(sizeof(QByteArray));
    return m_buffer.capacity() + qsizetype(m_starts.capacity() * sizeof(quint32)) +
           qsizetype(m_groupOf.capacity() * sizeof(quint32)) + groups;
}

bool holdsBytes(QByteArrayView texts, QByteArrayView word) {
    if (word.isEmpty())
        return true;
    return memmem(texts.data(), size_t(texts.size()), word.data(), size_t(word.size())) != nullptr;
}

bool FilterTextIndex::takes(QStringView foldedWord) {
    for (QChar c : foldedWord) {
        if (c.unicode() == 0 || c.isSurrogate() || c == QChar::ReplacementCharacter)
            return false;
    }
    return true;
}
