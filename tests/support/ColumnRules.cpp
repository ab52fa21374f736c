// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ColumnRules.h"

#include "core/tags/ListColumns.h"
#include "core/tags/PathParts.h"
#include "core/text/LeadingNumber.h"

namespace {

// Compares two rows of a list by one column, giving -1, 0 or 1. compareRows passes to
// compareElements, which checks the column, picks the records of the right list and sends the
// columns both lists have to compareShared. What is left, such as lyrics, picture and status, it
// compares itself. The small helpers at the top decide whether a value counts as text without
// regard to case or as a number.
int compareText(QStringView a, QStringView b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Compares instead of subtracting, as a difference of two qint64 values could overflow or lose its
// sign when cut to int.
int compareNumber(qint64 a, qint64 b) {
    return a == b ? 0 : (a > b ? 1 : -1);
}

int compareNumberText(QStringView a, QStringView b) {
    return compareNumber(leadingNumber(a), leadingNumber(b));
}

// The grouping commas go first, so "1,234,567" is read from the digits 1234567. The text is copied
// because remove() changes it in place.
qint64 numberWithoutCommas(const QString& text) {
    QString digits = text;
    digits.remove(QLatin1Char(','));
    return leadingNumber(digits);
}

// Compares two records of one list by a shared column's rule.
template <typename Rec>
int compareShared(const TrackStore& store, const Rec& a, const Rec& b, int column) {
    // The MPEG values belong to the file, not to the tag record, so they are reached through the
    // record's file index.
    const auto& ma = store.mpeg(a.file);
    const auto& mb = store.mpeg(b.file);
    switch (column) {
    case Id3v1Column::FileName:
        return compareText(store.file(a.file).fileName, store.file(b.file).fileName);
    case Id3v1Column::Title:
        return compareText(a.title, b.title);
    case Id3v1Column::Artist:
        // A result other than zero decides at once; equal artists fall through to the album and
        // equal albums to the title.
        if (int c = compareText(a.artist, b.artist))
            return c;
        if (int c = compareText(a.album, b.album))
            return c;
        return compareText(a.title, b.title);
    case Id3v1Column::Album:
        if (int c = compareText(a.album, b.album))
            return c;
        // Within an album the tracks compare as numbers, so 2 comes before 10, which as text would
        // be the other way round.
        return compareNumberText(a.track, b.track);
    case Id3v1Column::Year:
        return compareNumberText(a.year, b.year);
    case Id3v1Column::Comment:
        return compareText(a.comment, b.comment);
    case Id3v1Column::Track:
        return compareNumberText(a.track, b.track);
    case Id3v1Column::Genre:
        return compareText(a.genre, b.genre);
    case Id3v1Column::FilePath: {
        const QString& pa = store.file(a.file).filePath;
        const QString& pb = store.file(b.file).filePath;
        // The folder decides before the name, so files of one folder stay together.
        if (int c = compareText(folderPart(pa), folderPart(pb)))
            return c;
        return compareText(namePart(pa), namePart(pb));
    }
    case Id3v1Column::TagInfo:
        // noTag is 0 for a file with a tag and 1 for one without, so ascending order puts tagged
        // files first.
        return compareNumber(a.noTag, b.noTag);
    case Id3v1Column::FileSize:
        return compareNumber(numberWithoutCommas(ma.fileSize), numberWithoutCommas(mb.fileSize));
    case Id3v1Column::HeaderPosition:
        return compareNumberText(ma.headerPosition, mb.headerPosition);
    case Id3v1Column::Length:
        return compareText(ma.length, mb.length);
    case Id3v1Column::MPEGVersion:
        return compareText(ma.mpegVersion, mb.mpegVersion);
    case Id3v1Column::Bitrate:
        return compareNumberText(ma.bitrate, mb.bitrate);
    case Id3v1Column::Frequency:
        return compareText(ma.frequency, mb.frequency);
    case Id3v1Column::Mode:
        return compareText(ma.mode, mb.mode);
    case Id3v1Column::Frames:
        return compareNumberText(ma.frames, mb.frames);
    case Id3v1Column::CRC:
        return compareText(ma.crc, mb.crc);
    case Id3v1Column::Copyright:
        return compareText(ma.copyright, mb.copyright);
    case Id3v1Column::Original:
        return compareText(ma.original, mb.original);
    case Id3v1Column::Emphasis:
        return compareText(ma.emphasis, mb.emphasis);
    default:
        return 0;
    }
}

int compareElements(const TrackStore& store, TrackList list, int column, qsizetype a, qsizetype b) {
    // The columns up to Emphasis have the same numbers in both lists, which lets compareShared use
    // the Id3v1Column names for either record type.
    const bool shared = column >= 0 && column <= SharedColumn::Emphasis;
    // Checked before the store is touched, so a column outside the list reads no record.
    if (column < 0 || column >= columnCount(list))
        return 0;
    if (list == TrackList::Id3v1) {
        const Id3v1Record& ra = store.id3v1(a);
        const Id3v1Record& rb = store.id3v1(b);
        if (shared)
            return compareShared(store, ra, rb, column);
        return compareText(store.status(ra.file).text(), store.status(rb.file).text());
    }
    const Id3v2Record& ra = store.id3v2(a);
    const Id3v2Record& rb = store.id3v2(b);
    if (shared)
        return compareShared(store, ra, rb, column);
    // As with noTag, 0 means present: files with lyrics come first, and likewise those with a
    // picture below.
    if (column == Id3v2Column::Lyrics)
        return compareNumber(ra.noLyrics, rb.noLyrics);
    if (column == Id3v2Column::Picture)
        return compareNumber(ra.noPicture, rb.noPicture);
    return compareText(store.status(ra.file).text(), store.status(rb.file).text());
}

} // namespace

int compareRows(const TrackStore& store, TrackList list, int column, qsizetype elementA,
                qsizetype elementB) {
    return compareElements(store, list, column, elementA, elementB);
}
