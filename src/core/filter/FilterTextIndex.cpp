// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filter/FilterTextIndex.h"

#include "core/filter/FoldedText.h"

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
    for (const QString* text : {&rec.title, &rec.artist, &rec.album, &rec.year, &rec.comment,
                                &rec.track, &rec.genre})
        appendFolded(buffer, *text);
}

} // namespace

FilterTextIndex::FilterTextIndex(const TrackStore& store, const CancelFlag* cancel) {
    const qsizetype count = store.elementCount();
    m_starts.reserve(size_t(count) * 3 + 1);
    // About 150 bytes a file in a usual folder; the buffer grows as it needs.
    m_buffer.reserve(count * 160);
    for (qsizetype e = 0; e < count; ++e) {
        if (cancel && (e & 1023) == 0 && cancel->isCancelled()) {
            *this = FilterTextIndex();
            return;
        }
        if (m_buffer.size() > std::numeric_limits<quint32>::max() / 2) {
            *this = FilterTextIndex(); // no folder is that large; the search goes without
            return;
        }
        m_starts.push_back(quint32(m_buffer.size()));
        appendTagTexts(m_buffer, store.id3v1(e));
        m_starts.push_back(quint32(m_buffer.size()));
        appendFolded(m_buffer, store.file(e).filePath);
        const MpegRecord& m = store.mpeg(e);
        for (const QString* text :
             {&m.fileSize, &m.headerPosition, &m.length, &m.mpegVersion, &m.bitrate, &m.frequency,
              &m.mode, &m.frames, &m.crc, &m.copyright, &m.original, &m.emphasis})
            appendFolded(m_buffer, *text);
        const ErrorStatus& status = store.status(e);
        if (!status.isOk())
            appendFolded(m_buffer, status.text());
        m_starts.push_back(quint32(m_buffer.size()));
        appendTagTexts(m_buffer, store.id3v2(e));
    }
    m_starts.push_back(quint32(m_buffer.size()));
    m_buffer.squeeze();
}

bool FilterTextIndex::takes(QStringView foldedWord) {
    for (QChar c : foldedWord) {
        if (c.unicode() == 0 || c.isSurrogate() || c == QChar::ReplacementCharacter)
            return false;
    }
    return true;
}
