#include "core/tags/ColumnSortKeys.h"

#include "core/tags/ColumnIds.h"
#include "core/text/LeadingNumber.h"

#include <QChar>
#include <algorithm>
#include <stdexcept>
#include <string_view>

// Appends one element's parts. The parts and their order follow the column rules in
// ListColumns.cpp (compareRows); the tests hold the two against each other.
class ColumnSortKeys::Builder {
public:
    explicit Builder(ColumnSortKeys& keys) : m_keys(keys) {}

    // Folds each UTF-16 unit as QStringView::compare(Qt::CaseInsensitive) does: a low
    // surrogate after a high one folds as the whole code point.
    void text(QStringView text) {
        m_keys.m_hasText = true;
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
            m_keys.m_text.push_back(folded + 1);
        }
        m_keys.m_text.push_back(0);
    }

    void number(qint64 value) {
        m_keys.m_hasNumber = true;
        m_numbers.push_back(value);
    }

    // Closes the element; an element without a number part gets 0.
    void endElement() {
        m_keys.m_textStart.push_back(qsizetype(m_keys.m_text.size()));
        m_keys.m_numbers.push_back(m_numbers.empty() ? 0 : m_numbers.front());
        m_numbers.clear();
    }

    template <typename Rec> void shared(const TrackStore& store, const Rec& rec, int column);
    void status(const ErrorStatus& status) { text(status.text()); }

private:
    ColumnSortKeys& m_keys;
    std::vector<qint64> m_numbers;
};

namespace {

qint64 numberWithoutCommas(const QString& text) {
    QString digits = text;
    digits.remove(QLatin1Char(','));
    return leadingNumber(digits);
}

QStringView folderPart(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringView() : QStringView(path).left(slash);
}

QStringView namePart(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return QStringView(path).mid(slash + 1);
}

bool sharedColumnSorts(int column) {
    return column >= 0 && column < SharedColumn::SharedCount;
}

} // namespace

template <typename Rec>
void ColumnSortKeys::Builder::shared(const TrackStore& store, const Rec& rec, int column) {
    const FileRecord& file = store.m_files[rec.file];
    const MpegRecord& mpeg = store.m_mpeg[rec.file];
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
        return number(numberWithoutCommas(mpeg.fileSize));
    case SharedColumn::HeaderPosition:
        return number(leadingNumber(mpeg.headerPosition));
    case SharedColumn::Length:
        return text(mpeg.length);
    case SharedColumn::MPEGVersion:
        return text(mpeg.mpegVersion);
    case SharedColumn::Bitrate:
        return number(leadingNumber(mpeg.bitrate));
    case SharedColumn::Frequency:
        return text(mpeg.frequency);
    case SharedColumn::Mode:
        return text(mpeg.mode);
    case SharedColumn::Frames:
        return number(leadingNumber(mpeg.frames));
    case SharedColumn::CRC:
        return text(mpeg.crc);
    case SharedColumn::Copyright:
        return text(mpeg.copyright);
    case SharedColumn::Original:
        return text(mpeg.original);
    case SharedColumn::Emphasis:
        return text(mpeg.emphasis);
    default:
        return;
    }
}

ColumnSortKeys::ColumnSortKeys(const TrackStore& store, TrackList list, int column) {
    const bool v1 = list == TrackList::Id3v1;
    const int count = v1 ? int(Id3v1Column::Count) : int(Id3v2Column::Count);
    const int status = v1 ? int(Id3v1Column::Status) : int(Id3v2Column::Status);
    m_sortable = column >= 0 && column < count;
    if (!m_sortable)
        return;
    const qsizetype elements = v1 ? store.m_id3v1.size() : store.m_id3v2.size();
    m_textStart.reserve(size_t(elements) + 1);
    m_textStart.push_back(0);
    m_numbers.reserve(size_t(elements));
    Builder add(*this);
    for (qsizetype e = 0; e < elements; ++e) {
        if (v1) {
            const Id3v1Record& rec = store.m_id3v1[e];
            if (column == status)
                add.status(store.m_statuses[rec.file]);
            else
                add.shared(store, rec, column);
        } else {
            const Id3v2Record& rec = store.m_id3v2[e];
            if (column == status)
                add.status(store.m_statuses[rec.file]);
            else if (column == Id3v2Column::Lyrics)
                add.number(rec.noLyrics);
            else if (column == Id3v2Column::Picture)
                add.number(rec.noPicture);
            else if (sharedColumnSorts(column))
                add.shared(store, rec, column);
        }
        add.endElement();
    }
}

int ColumnSortKeys::compare(qsizetype elementA, qsizetype elementB) const {
    const size_t a = size_t(elementA);
    const size_t b = size_t(elementB);
    if (m_hasText) {
        const std::u32string_view ta(m_text.data() + m_textStart[a],
                                     size_t(m_textStart[a + 1] - m_textStart[a]));
        const std::u32string_view tb(m_text.data() + m_textStart[b],
                                     size_t(m_textStart[b + 1] - m_textStart[b]));
        if (const int c = ta.compare(tb))
            return c < 0 ? -1 : 1;
    }
    return m_numbers[a] == m_numbers[b] ? 0 : (m_numbers[a] < m_numbers[b] ? -1 : 1);
}

void ColumnSortKeys::sort(CheckedArray<qsizetype>& order, bool ascending) const {
    if (!m_sortable)
        return;
    const qsizetype elements = qsizetype(m_numbers.size());
    for (const qsizetype e : order) {
        if (e < 0 || e >= elements)
            throw std::invalid_argument("row order names an element without a sort key");
    }
    if (!m_hasText) {
        // Numbers only: compare in place, with no call per comparison.
        const qint64* numbers = m_numbers.data();
        if (ascending)
            std::stable_sort(order.begin(), order.end(), [numbers](qsizetype a, qsizetype b) {
                return numbers[a] < numbers[b];
            });
        else
            std::stable_sort(order.begin(), order.end(), [numbers](qsizetype a, qsizetype b) {
                return numbers[b] < numbers[a];
            });
        return;
    }
    if (ascending)
        std::stable_sort(order.begin(), order.end(),
                         [this](qsizetype a, qsizetype b) { return compare(a, b) < 0; });
    else
        std::stable_sort(order.begin(), order.end(),
                         [this](qsizetype a, qsizetype b) { return compare(b, a) < 0; });
}
