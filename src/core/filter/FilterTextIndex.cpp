// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filter/FilterTextIndex.h"

#include "core/filter/FoldedText.h"

#include <QHash>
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

FilterTextIndex::FilterTextIndex(const TrackStore& store) {
    const qsizetype count = store.elementCount();
    m_starts.reserve(size_t(count) * 3 + 1);
    m_groupOf.reserve(size_t(count));
    QHash<QByteArray, quint32> groupNumbers;
    QByteArray group;
    quint32 lastGroup = 0;
    // About 150 bytes a file in a usual folder; the buffer grows as it needs.
    m_buffer.reserve(count * 160);
    for (qsizetype e = 0; e < count; ++e) {
        if (m_buffer.size() > std::numeric_limits<quint32>::max() / 2) {
            *this = FilterTextIndex(); // no folder is that large; the search goes without
            return;
        }
        m_starts.push_back(quint32(m_buffer.size()));
        appendTagTexts(m_buffer, store.id3v1(e));
        m_starts.push_back(quint32(m_buffer.size()));
        appendFolded(m_buffer, store.file(e).filePath);
        const MpegRecord& m = store.mpeg(e);
        for (const QString* text : {&m.fileSize, &m.headerPosition, &m.length, &m.frames})
            appendFolded(m_buffer, *text);
        group.clear();
        for (const QString* text : {&m.mpegVersion, &m.bitrate, &m.frequency, &m.mode, &m.crc,
                                    &m.copyright, &m.original, &m.emphasis})
            appendFolded(group, *text);
        if (m_groups.isEmpty() || group != m_groups[lastGroup]) {
            auto it = groupNumbers.constFind(group);
            if (it == groupNumbers.constEnd()) {
                it = groupNumbers.insert(group, quint32(m_groups.size()));
                m_groups.append(group);
            }
            lastGroup = it.value();
        }
        m_groupOf.push_back(lastGroup);
        const ErrorStatus& status = store.status(e);
        if (!status.isOk())
            appendFolded(m_buffer, status.text());
        m_starts.push_back(quint32(m_buffer.size()));
        appendTagTexts(m_buffer, store.id3v2(e));
    }
    m_starts.push_back(quint32(m_buffer.size()));
    m_buffer.squeeze();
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
