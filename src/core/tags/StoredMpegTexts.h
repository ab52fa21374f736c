// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/mpeg/MpegRecord.h"
#include "core/tags/CheckedArray.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>

// The MPEG texts of the store's files, kept compactly: the size and the frame count, which
// few files share, as each file's own texts; the others, which most files share (the
// header position, the length, the version, the bitrate, the mode, "Yes" and "No"), once
// each in a pool that every file names by number. Out-of-range elements throw as the
// store's arrays do.
class StoredMpegTexts {
public:
    qsizetype size() const { return m_files.size(); }
    // The element's texts, made whole.
    MpegRecord record(qsizetype element) const;
    // One of the element's texts (a field of MpegRecord).
    const QString& text(qsizetype element, QString MpegRecord::*field) const;

    void append(MpegRecord mpeg);
    void set(qsizetype element, MpegRecord mpeg);

    void clear();
    void reserve(qsizetype n) { m_files.reserve(n); }
    void squeeze() { m_files.squeeze(); }

private:
    static constexpr size_t kPooledCount = 11;
    struct Stored {
        QString fileSize;
        QString frames;
        std::array<quint32, kPooledCount> pooled{};
    };
    // The pool's number for this text, added when it is new.
    quint32 pooled(const QString& text);
    void store(Stored& stored, MpegRecord&& mpeg);
    // The pool again with only the texts the files name.
    void rebuildPool();

    CheckedArray<Stored> m_files;
    QList<QString> m_pool;
    QHash<QString, quint32> m_poolIndex;
};
