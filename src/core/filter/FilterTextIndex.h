// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackStore.h"

#include <QByteArray>
#include <QString>
#include <vector>

// The texts a plain filter word is looked for in, folded once (as foldedText does) and
// kept as UTF-8 in one buffer, so that a word is found with one byte search per row
// instead of folding or comparing twenty texts. Per file the buffer holds its ID3v1.1
// texts, then the texts both lists show (the path, the MPEG texts, an error's text),
// then its ID3v2 texts, each ended by a zero byte; a list's range is the first two parts
// or the last two. The MPEG texts that few files differ in (version, bitrate, frequency,
// mode, the four flags) are kept once for every files that share them, as a group the
// file names; a word is looked for in each group once per filtering. The fixed texts
// ("ID3v1.1 Tag", "Yes", "OK", ...) are not kept: they follow from the records' flags.
//
// An index describes the store it was built from; once the records change it must be
// built again.
class FilterTextIndex {
public:
    FilterTextIndex() = default;
    // Folds the texts of every file of the store.
    explicit FilterTextIndex(const TrackStore& store);

    // Whether the index covers this many files (an index of another store does not).
    bool covers(qsizetype elementCount) const {
        return qsizetype(m_starts.size()) == elementCount * 3 + 1 && elementCount > 0;
    }
    // The folded texts of a file as one list shows them, zero bytes between them.
    QByteArrayView texts(qsizetype element, TrackList list) const {
        const size_t at = size_t(element) * 3;
        const quint32 from = list == TrackList::Id3v1 ? m_starts[at] : m_starts[at + 1];
        const quint32 to = list == TrackList::Id3v1 ? m_starts[at + 2] : m_starts[at + 3];
        return QByteArrayView(m_buffer.constData() + from, qsizetype(to - from));
    }
    // The group of shared MPEG texts of a file, and which groups hold a folded word.
    quint32 groupOf(qsizetype element) const { return m_groupOf[size_t(element)]; }
    std::vector<bool> groupsHolding(QByteArrayView foldedWord) const;

    // The memory the index holds.
    qsizetype bytes() const;

    // Whether a folded word can be looked for in the index: one with a zero character,
    // a surrogate or a replacement character cannot, since UTF-8 does not keep them apart.
    static bool takes(QStringView foldedWord);

private:
    QByteArray m_buffer;
    // Per file where its ID3v1.1 texts, its shared texts and its ID3v2 texts start; the
    // last entry ends the buffer.
    std::vector<quint32> m_starts;
    std::vector<quint32> m_groupOf; // by file
    QList<QByteArray> m_groups;     // the folded texts of each group, zero bytes after each
};

// Whether the folded word (UTF-8) occurs in the texts.
bool holdsBytes(QByteArrayView texts, QByteArrayView word);
