// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/ColumnSortKeys.h"

#include "core/tags/ColumnIds.h"
#include "core/tags/PathParts.h"
#include "core/text/LeadingNumber.h"

#include <QChar>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

// Every element's key while a column's ranks are worked out: its folded text parts, one
// after another, as big-endian code points, each stored one higher so that the 0 ending
// a part sorts before any character of a longer part; then a number. Keys are kept in 16
// bits unless a code point needs more (tooWide), halving their memory in the usual case.
template <typename Unit> struct KeyScratch {
    std::vector<Unit> text;
    std::vector<qsizetype> textStart; // element i's text is [start[i], start[i + 1])
    std::vector<qint64> numbers;
    bool hasText = false;
    bool tooWide = false;

    void clear() {
        text.clear();
        textStart.clear();
        numbers.clear();
        hasText = false;
        tooWide = false;
    }

    bool less(size_t a, size_t b) const {
        if (hasText) {
            // Big-endian code points compare as bytes, so memcmp works in wide steps.
            const qsizetype lengthA = textStart[a + 1] - textStart[a];
            const qsizetype lengthB = textStart[b + 1] - textStart[b];
            const int c = std::memcmp(text.data() + textStart[a], text.data() + textStart[b],
                                      sizeof(Unit) * size_t(std::min(lengthA, lengthB)));
            if (c != 0)
                return c < 0;
            if (lengthA != lengthB)
                return lengthA < lengthB;
        }
        return numbers[a] < numbers[b];
    }
};

// Kept between builds: fresh pages for the keys of a large list cost more than the
// folding itself.
thread_local KeyScratch<char16_t> t_narrowKeys;
thread_local KeyScratch<char32_t> t_wideKeys;

// Appends one element's parts. The parts and their order follow the column rules in
// ListColumns.cpp (compareRows); the tests hold the two against each other.
template <typename Unit> class Builder {
public:
    explicit Builder(KeyScratch<Unit>& keys) : m_keys(keys) { m_keys.textStart.push_back(0); }

    // One element's parts, then its end.
    template <typename Rec>
    void element(const TrackStore& store, const Rec& rec, int column, int statusColumn);
    // An element whose key is this one text, as a text column makes it.
    void textElement(QStringView value) {
        text(value);
        endElement();
    }

private:
    // Folds each UTF-16 unit as QStringView::compare(Qt::CaseInsensitive) does: a low
    // surrogate after a high one folds as the whole code point.
    void text(QStringView text) {
        m_keys.hasText = true;
        char16_t last = 0;
        for (const QChar c : text) {
            const char16_t unit = c.unicode();
            char32_t folded;
            if (unit < 0x80) {
                folded = unit >= u'A' && unit <= u'Z' ? unit + 0x20 : unit;
            } else {
                char32_t code = unit;
                if (QChar::isLowSurrogate(code) && QChar::isHighSurrogate(last))
                    code = QChar::surrogateToUcs4(last, unit);
                folded = QChar::toCaseFolded(code);
            }
            last = unit;
            if (folded + 1 > std::numeric_limits<Unit>::max())
                m_keys.tooWide = true;
            m_keys.text.push_back(qToBigEndian(Unit(folded + 1)));
        }
        m_keys.text.push_back(0);
    }

    void number(qint64 value) { m_number = value; }

    // Closes the element; an element without a number part gets 0.
    void endElement() {
        m_keys.textStart.push_back(qsizetype(m_keys.text.size()));
        m_keys.numbers.push_back(m_number);
        m_number = 0;
    }

    template <typename Rec> void shared(const TrackStore& store, const Rec& rec, int column);
    void status(const ErrorStatus& status) { text(status.text()); }

    KeyScratch<Unit>& m_keys;
    qint64 m_number = 0;
    std::u16string m_scratch;
};

// leadingNumber of the text with its commas removed, in a buffer reused between calls.
qint64 numberWithoutCommas(QStringView text, std::u16string& buffer) {
    buffer.clear();
    for (const QChar c : text) {
        if (c != u',')
            buffer.push_back(c.unicode());
    }
    return leadingNumber(QStringView(buffer));
}

template <typename Unit>
template <typename Rec>
void Builder<Unit>::shared(const TrackStore& store, const Rec& rec, int column) {
    const FileRecord& file = store.file(rec.file);
    const auto mpeg = [&store, &rec](QString MpegRecord::*field) -> const QString& {
        return store.mpegText(rec.file, field);
    };
    switch (column) {
    case SharedColumn::FileName:
        return text(file.fileName);
    case SharedColumn::Title:
        return text(rec.title);
    case SharedColumn::Artist:
        text(rec.artist);
        text(rec.album);
        return text(rec.title);
    case SharedColumn::Album:
        text(rec.album);
        return number(leadingNumber(rec.track));
    case SharedColumn::Year:
        return number(leadingNumber(rec.year));
    case SharedColumn::Comment:
        return text(rec.comment);
    case SharedColumn::Track:
        return number(leadingNumber(rec.track));
    case SharedColumn::Genre:
        return text(rec.genre);
    case SharedColumn::FilePath:
        text(folderPart(file.filePath));
        return text(namePart(file.filePath));
    case SharedColumn::TagInfo:
        return number(rec.noTag);
    case SharedColumn::FileSize:
        return number(numberWithoutCommas(mpeg(&MpegRecord::fileSize), m_scratch));
    case SharedColumn::HeaderPosition:
        return number(leadingNumber(mpeg(&MpegRecord::headerPosition)));
    case SharedColumn::Length:
        return text(mpeg(&MpegRecord::length));
    case SharedColumn::MPEGVersion:
        return text(mpeg(&MpegRecord::mpegVersion));
    case SharedColumn::Bitrate:
        return number(leadingNumber(mpeg(&MpegRecord::bitrate)));
    case SharedColumn::Frequency:
        return text(mpeg(&MpegRecord::frequency));
    case SharedColumn::Mode:
        return text(mpeg(&MpegRecord::mode));
    case SharedColumn::Frames:
        return number(leadingNumber(mpeg(&MpegRecord::frames)));
    case SharedColumn::CRC:
        return text(mpeg(&MpegRecord::crc));
    case SharedColumn::Copyright:
        return text(mpeg(&MpegRecord::copyright));
    case SharedColumn::Original:
        return text(mpeg(&MpegRecord::original));
    case SharedColumn::Emphasis:
        return text(mpeg(&MpegRecord::emphasis));
    default:
        return;
    }
}

template <typename Unit>
template <typename Rec>
void Builder<Unit>::element(const TrackStore& store, const Rec& rec, int column, int statusColumn) {
    if (column == statusColumn)
        status(store.status(rec.file));
    else if constexpr (std::is_same_v<Rec, Id3v2Record>) {
        if (column == Id3v2Column::Lyrics)
            number(rec.noLyrics);
        else if (column == Id3v2Column::Picture)
            number(rec.noPicture);
        else
            shared(store, rec, column);
    } else {
        shared(store, rec, column);
    }
    endElement();
}

template <typename Unit, typename Rec>
void makeKeys(KeyScratch<Unit>& keys, const TrackStore& store, const CheckedArray<Rec>& records,
              int column, int statusColumn) {
    // Room for long texts in every column: only the pages written are ever touched, and a
    // column with longer texts than the last then neither copies nor moves the keys.
    constexpr size_t kRoomPerElement = 256;
    const size_t elements = size_t(records.size());
    keys.clear();
    keys.text.reserve(std::max(keys.text.capacity(), elements * kRoomPerElement));
    keys.textStart.reserve(elements + 1);
    keys.numbers.reserve(elements);
    Builder<Unit> add(keys);
    for (const Rec& rec : records)
        add.element(store, rec, column, statusColumn);
}

template <typename Unit> std::vector<qint64> ranksByKey(KeyScratch<Unit>& keys) {
    if (!keys.hasText) {
        std::vector<qint64> numbers = std::move(keys.numbers);
        keys.numbers = {};
        return numbers;
    }
    // Elements with equal keys share a rank; any sort will do for that.
    std::vector<quint32> byKey(keys.numbers.size());
    std::iota(byKey.begin(), byKey.end(), 0u);
    std::sort(byKey.begin(), byKey.end(), [&](quint32 a, quint32 b) { return keys.less(a, b); });
    std::vector<qint64> result(byKey.size(), 0);
    qint64 rank = 0;
    for (size_t i = 1; i < byKey.size(); ++i) {
        if (keys.less(byKey[i - 1], byKey[i]))
            ++rank;
        result[byKey[i]] = rank;
    }
    return result;
}

// Each element's rank in the column's order.
template <typename Rec>
std::vector<qint64> ranks(const TrackStore& store, const CheckedArray<Rec>& records, int column,
                          int statusColumn) {
    makeKeys(t_narrowKeys, store, records, column, statusColumn);
    if (!t_narrowKeys.tooWide)
        return ranksByKey(t_narrowKeys);
    t_narrowKeys.clear();
    makeKeys(t_wideKeys, store, records, column, statusColumn);
    return ranksByKey(t_wideKeys);
}

// Sorts the texts' indexes by their keys at once: ranks, as a column keeps them for
// sorting again, would cost a second sort.
template <typename Unit>
std::vector<qsizetype> textOrder(KeyScratch<Unit>& keys, const std::vector<QStringView>& texts) {
    keys.clear();
    Builder<Unit> add(keys);
    for (const QStringView text : texts)
        add.textElement(text);
    std::vector<qsizetype> order(texts.size());
    if (keys.tooWide)
        return order;
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype a, qsizetype b) { return keys.less(size_t(a), size_t(b)); });
    return order;
}

} // namespace

std::vector<qsizetype> textColumnOrder(const std::vector<QStringView>& texts) {
    std::vector<qsizetype> order = textOrder(t_narrowKeys, texts);
    if (t_narrowKeys.tooWide) {
        t_narrowKeys.clear();
        order = textOrder(t_wideKeys, texts);
    }
    return order;
}

ColumnSortKeys::ColumnSortKeys(const TrackStore& store, TrackList list, int column) {
    const bool v1 = list == TrackList::Id3v1;
    const int count = v1 ? int(Id3v1Column::Count) : int(Id3v2Column::Count);
    m_sortable = column >= 0 && column < count;
    if (!m_sortable)
        return;
    m_ranks = v1 ? ranks(store, store.id3v1Records(), column, Id3v1Column::Status)
                 : ranks(store, store.id3v2Records(), column, Id3v2Column::Status);
}

int ColumnSortKeys::compare(qsizetype elementA, qsizetype elementB) const {
    const qint64 a = m_ranks[size_t(elementA)];
    const qint64 b = m_ranks[size_t(elementB)];
    return a == b ? 0 : (a < b ? -1 : 1);
}

void ColumnSortKeys::sort(CheckedArray<qsizetype>& order, bool ascending) const {
    if (!m_sortable)
        return;
    const qsizetype elements = qsizetype(m_ranks.size());
    for (const qsizetype e : order) {
        if (e < 0 || e >= elements)
            throw std::invalid_argument("row order names an element without a sort key");
    }
    const qint64* ranks = m_ranks.data();
    if (ascending)
        std::stable_sort(order.begin(), order.end(),
                         [ranks](qsizetype a, qsizetype b) { return ranks[a] < ranks[b]; });
    else
        std::stable_sort(order.begin(), order.end(),
                         [ranks](qsizetype a, qsizetype b) { return ranks[b] < ranks[a]; });
}
