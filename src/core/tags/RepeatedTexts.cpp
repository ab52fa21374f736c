// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/RepeatedTexts.h"

#include <utility>

void RepeatedTexts::share(QString& text) {
    // Texts are looked for among those met so far, up to a bound on their number: the
    // table lives as long as the load, and the texts that repeat come early and often.
    constexpr qsizetype kMostTexts = 1 << 16;
    if (text.isEmpty())
        return;
    if (const auto found = m_seen.constFind(text); found != m_seen.cend()) {
        text = *found;
        return;
    }
    text.squeeze();
    if (m_seen.size() < kMostTexts)
        m_seen.insert(text);
}

void RepeatedTexts::keepOnly(QString& text) {
    // A text decoded into room for the longest it could be keeps only what it holds.
    text.squeeze();
}

void RepeatedTexts::share(TrackFileRecords& records) {
    Id3v1Record& v1 = records.v1;
    Id3v2Record& v2 = records.v2;
    for (QString* text : {&v1.artist, &v1.album, &v1.year, &v1.comment, &v1.track, &v1.genre})
        share(*text);
    // A title is seldom another file's: it shares the copy of the file's other tag alone.
    keepOnly(v1.title);
    if (v2.title == v1.title)
        v2.title = v1.title;
    else
        keepOnly(v2.title);
    for (auto [kept, other] : {std::pair{&v1.artist, &v2.artist}, std::pair{&v1.album, &v2.album},
                               std::pair{&v1.year, &v2.year}, std::pair{&v1.comment, &v2.comment},
                               std::pair{&v1.track, &v2.track}, std::pair{&v1.genre, &v2.genre}}) {
        if (*other == *kept)
            *other = *kept;
        else
            share(*other);
    }
    keepOnly(records.path.fileName);
    keepOnly(records.path.filePath);
    // The store keeps the other MPEG texts once each of its own accord.
    MpegRecord& mpeg = records.mpeg;
    keepOnly(mpeg.fileSize);
    share(mpeg.frames);
}
