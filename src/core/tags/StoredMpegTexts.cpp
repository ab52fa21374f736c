// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/StoredMpegTexts.h"

#include <utility>

namespace {

// The fields kept in the pool, in the order of a stored element's numbers.
constexpr std::array<QString MpegRecord::*, 11> kPooledFields = {&MpegRecord::headerPosition,
                                                                 &MpegRecord::length,
                                                                 &MpegRecord::mpegVersion,
                                                                 &MpegRecord::bitrate,
                                                                 &MpegRecord::frequency,
                                                                 &MpegRecord::mode,
                                                                 &MpegRecord::crc,
                                                                 &MpegRecord::copyright,
                                                                 &MpegRecord::original,
                                                                 &MpegRecord::emphasis,
                                                                 &MpegRecord::invalid};

} // namespace

static_assert(kPooledFields.size() == 11);

MpegRecord StoredMpegTexts::record(qsizetype element) const {
    const Stored& stored = m_files[element];
    MpegRecord mpeg;
    mpeg.fileSize = stored.fileSize;
    mpeg.frames = stored.frames;
    for (size_t k = 0; k < kPooledFields.size(); ++k)
        mpeg.*kPooledFields[k] = m_pool[stored.pooled[k]];
    return mpeg;
}

const QString& StoredMpegTexts::text(qsizetype element, QString MpegRecord::*field) const {
    const Stored& stored = m_files[element];
    if (field == &MpegRecord::fileSize)
        return stored.fileSize;
    if (field == &MpegRecord::frames)
        return stored.frames;
    size_t k = 0;
    while (k + 1 < kPooledFields.size() && kPooledFields[k] != field)
        ++k;
    return m_pool[stored.pooled[k]];
}

quint32 StoredMpegTexts::pooled(const QString& text) {
    if (const auto found = m_poolIndex.constFind(text); found != m_poolIndex.cend())
        return *found;
    const auto number = quint32(m_pool.size());
    m_pool.append(text);
    m_pool.back().squeeze();
    m_poolIndex.insert(text, number);
    return number;
}

void StoredMpegTexts::store(Stored& stored, MpegRecord&& mpeg) {
    stored.fileSize = std::move(mpeg.fileSize);
    stored.frames = std::move(mpeg.frames);
    for (size_t k = 0; k < kPooledFields.size(); ++k) {
        const QString& text = mpeg.*kPooledFields[k];
        // A file read after another of the same kind names the same texts again.
        if (stored.pooled[k] < quint32(m_pool.size()) &&
            std::as_const(m_pool)[stored.pooled[k]] == text)
            continue;
        stored.pooled[k] = pooled(text);
    }
}

void StoredMpegTexts::append(MpegRecord mpeg) {
    if (m_pool.isEmpty())
        pooled(QString()); // number 0 is the empty text, which a fresh element names
    Stored stored;
    store(stored, std::move(mpeg));
    m_files.append(std::move(stored));
}

void StoredMpegTexts::set(qsizetype element, MpegRecord mpeg) {
    store(m_files[element], std::move(mpeg));
    // Texts no file names any more stay in the pool until it is made anew from the files'
    // texts, once it holds far more than they can name: a store of one file refilled in
    // place for each file of a listing would otherwise keep every text it ever held.
    constexpr qsizetype kSpareTexts = 64;
    if (m_pool.size() > 4 * m_files.size() + kSpareTexts)
        rebuildPool();
}

void StoredMpegTexts::rebuildPool() {
    const QList<QString> old = std::exchange(m_pool, {});
    m_poolIndex.clear();
    pooled(QString());
    for (Stored& stored : m_files) {
        for (quint32& number : stored.pooled)
            number = pooled(old[number]);
    }
}

void StoredMpegTexts::clear() {
    m_files.clear();
    m_pool.clear();
    m_poolIndex.clear();
}
