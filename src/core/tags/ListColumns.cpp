#include "core/tags/ListColumns.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

static_assert(int(ID3v1Col::Emphasis) == int(ID3v2Col::Emphasis) &&
                  int(ID3v1Col::FilePath) == int(ID3v2Col::FilePath),
              "both lists share their first columns");
static_assert(ID3v1Col::Count == 23 && ID3v2Col::Count == 25);

namespace {

constexpr int kSharedColumns = ID3v1Col::Emphasis + 1;

const std::array<const char16_t*, ID3v2Col::Count> kV2Titles = {
    u"FileName",  u"Title",          u"Artist", u"Album",       u"Year",
    u"Comment",   u"Track",          u"Genre",  u"FilePath",    u"TagInfo",
    u"FileSize",  u"HeaderPosition", u"Length", u"MPEGVersion", u"Bitrate",
    u"Frequency", u"Mode",           u"Frames", u"CRC",         u"Copyright",
    u"Original",  u"Emphasis",       u"Lyrics", u"Picture",     u"Status"};

// Width as a share of the list's width, by shared column index.
int sharedWidth(int column, int w) {
    switch (column) {
    case ID3v1Col::FileName:
        return 2 * (w / 4);
    case ID3v1Col::Title:
    case ID3v1Col::Artist:
    case ID3v1Col::Album:
    case ID3v1Col::Comment:
        return w / 4;
    case ID3v1Col::Genre:
    case ID3v1Col::FilePath:
    case ID3v1Col::TagInfo:
    case ID3v1Col::FileSize:
    case ID3v1Col::Bitrate:
    case ID3v1Col::Mode:
        return w / 8;
    case ID3v1Col::HeaderPosition:
    case ID3v1Col::Length:
    case ID3v1Col::Frequency:
    case ID3v1Col::Frames:
        return w / 12;
    case ID3v1Col::MPEGVersion:
        return (2 * (w / 4)) / 3;
    default: // Year, Track, CRC, Copyright, Original, Emphasis
        return w / 16;
    }
}

// A list's own column, mapped onto the shared numbering; the tail columns get their own
// values past the shared ones.
enum class Kind { Shared, Status, Lyrics, Picture, None };

Kind kindOf(TrackList list, int column) {
    if (column < 0 || column >= columnCount(list))
        return Kind::None;
    if (column < kSharedColumns)
        return Kind::Shared;
    if (list == TrackList::ID3v11)
        return Kind::Status;
    switch (column) {
    case ID3v2Col::Lyrics:
        return Kind::Lyrics;
    case ID3v2Col::Picture:
        return Kind::Picture;
    default:
        return Kind::Status;
    }
}

QString yesNo(qint32 noFlag) {
    return noFlag ? QStringLiteral("No") : QStringLiteral("Yes");
}

QString tagInfo(const structID3v11& rec) {
    return rec.bNoTag ? QStringLiteral("No ID3v1.1 Tag") : QStringLiteral("ID3v1.1 Tag");
}
QString tagInfo(const structID3v2x& rec) {
    return rec.bNoV2Tag ? QStringLiteral("No ID3v2.x Tag") : QStringLiteral("ID3v2.x Tag");
}
qint32 noTagFlag(const structID3v11& rec) {
    return rec.bNoTag;
}
qint32 noTagFlag(const structID3v2x& rec) {
    return rec.bNoV2Tag;
}

template <typename Rec> QString sharedText(const TrackStore& store, const Rec& rec, int column) {
    const structFilePathData& p = store.m_arFilePathData[rec.nFile];
    const structszMpgHeader& m = store.m_arMpgHeader[rec.nFile];
    switch (column) {
    case ID3v1Col::FileName:
        return p.strFileName;
    case ID3v1Col::Title:
        return rec.strTitle;
    case ID3v1Col::Artist:
        return rec.strArtist;
    case ID3v1Col::Album:
        return rec.strAlbum;
    case ID3v1Col::Year:
        return rec.strYear;
    case ID3v1Col::Comment:
        return rec.strComment;
    case ID3v1Col::Track:
        return rec.strTrack;
    case ID3v1Col::Genre:
        return rec.strGenre;
    case ID3v1Col::FilePath:
        return p.strFilePath;
    case ID3v1Col::TagInfo:
        return tagInfo(rec);
    case ID3v1Col::FileSize:
        return m.strFileSize;
    case ID3v1Col::HeaderPosition:
        return m.strHeaderPosition;
    case ID3v1Col::Length:
        return m.strLength;
    case ID3v1Col::MPEGVersion:
        return m.strMPEGVersion;
    case ID3v1Col::Bitrate:
        return m.strBitrate;
    case ID3v1Col::Frequency:
        return m.strFrequency;
    case ID3v1Col::Mode:
        return m.strMode;
    case ID3v1Col::Frames:
        return m.strFrames;
    case ID3v1Col::CRC:
        return m.strCRC;
    case ID3v1Col::Copyright:
        return m.strCopyright;
    case ID3v1Col::Original:
        return m.strOriginal;
    case ID3v1Col::Emphasis:
        return m.strEmphasis;
    default:
        return {};
    }
}

int compareText(QStringView a, QStringView b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int compareNumber(qint64 a, qint64 b) {
    return a == b ? 0 : (a > b ? 1 : -1);
}

int compareNumberText(QStringView a, QStringView b) {
    return compareNumber(leadingNumber(a), leadingNumber(b));
}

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

// Compares two records of one list by a shared column's rule.
template <typename Rec>
int compareShared(const TrackStore& store, const Rec& a, const Rec& b, int column) {
    const auto& ma = store.m_arMpgHeader[a.nFile];
    const auto& mb = store.m_arMpgHeader[b.nFile];
    switch (column) {
    case ID3v1Col::FileName:
        return compareText(store.m_arFilePathData[a.nFile].strFileName,
                           store.m_arFilePathData[b.nFile].strFileName);
    case ID3v1Col::Title:
        return compareText(a.strTitle, b.strTitle);
    case ID3v1Col::Artist:
        if (int c = compareText(a.strArtist, b.strArtist))
            return c;
        if (int c = compareText(a.strAlbum, b.strAlbum))
            return c;
        return compareText(a.strTitle, b.strTitle);
    case ID3v1Col::Album:
        if (int c = compareText(a.strAlbum, b.strAlbum))
            return c;
        return compareNumberText(a.strTrack, b.strTrack);
    case ID3v1Col::Year:
        return compareNumberText(a.strYear, b.strYear);
    case ID3v1Col::Comment:
        return compareText(a.strComment, b.strComment);
    case ID3v1Col::Track:
        return compareNumberText(a.strTrack, b.strTrack);
    case ID3v1Col::Genre:
        return compareText(a.strGenre, b.strGenre);
    case ID3v1Col::FilePath: {
        const QString& pa = store.m_arFilePathData[a.nFile].strFilePath;
        const QString& pb = store.m_arFilePathData[b.nFile].strFilePath;
        if (int c = compareText(folderPart(pa), folderPart(pb)))
            return c;
        return compareText(namePart(pa), namePart(pb));
    }
    case ID3v1Col::TagInfo:
        return compareNumber(noTagFlag(a), noTagFlag(b));
    case ID3v1Col::FileSize:
        return compareNumber(numberWithoutCommas(ma.strFileSize),
                             numberWithoutCommas(mb.strFileSize));
    case ID3v1Col::HeaderPosition:
        return compareNumberText(ma.strHeaderPosition, mb.strHeaderPosition);
    case ID3v1Col::Length:
        return compareText(ma.strLength, mb.strLength);
    case ID3v1Col::MPEGVersion:
        return compareText(ma.strMPEGVersion, mb.strMPEGVersion);
    case ID3v1Col::Bitrate:
        return compareNumberText(ma.strBitrate, mb.strBitrate);
    case ID3v1Col::Frequency:
        return compareText(ma.strFrequency, mb.strFrequency);
    case ID3v1Col::Mode:
        return compareText(ma.strMode, mb.strMode);
    case ID3v1Col::Frames:
        return compareNumberText(ma.strFrames, mb.strFrames);
    case ID3v1Col::CRC:
        return compareText(ma.strCRC, mb.strCRC);
    case ID3v1Col::Copyright:
        return compareText(ma.strCopyright, mb.strCopyright);
    case ID3v1Col::Original:
        return compareText(ma.strOriginal, mb.strOriginal);
    case ID3v1Col::Emphasis:
        return compareText(ma.strEmphasis, mb.strEmphasis);
    default:
        return 0;
    }
}

template <typename Rec>
QString recordCellText(const TrackStore& store, const Rec& rec, Kind kind, int column) {
    switch (kind) {
    case Kind::Shared:
        return sharedText(store, rec, column);
    case Kind::Status:
        return store.m_arErrorStatus[rec.nFile].GetText();
    default:
        return {};
    }
}

int compareElements(const TrackStore& store, TrackList list, Kind kind, int column, qsizetype a,
                    qsizetype b) {
    if (list == TrackList::ID3v11) {
        const structID3v11& ra = store.m_arID3v11[a];
        const structID3v11& rb = store.m_arID3v11[b];
        switch (kind) {
        case Kind::Shared:
            return compareShared(store, ra, rb, column);
        case Kind::Status:
            return compareText(store.m_arErrorStatus[ra.nFile].GetText(),
                               store.m_arErrorStatus[rb.nFile].GetText());
        default:
            return 0;
        }
    }
    const structID3v2x& ra = store.m_arID3v2x[a];
    const structID3v2x& rb = store.m_arID3v2x[b];
    switch (kind) {
    case Kind::Shared:
        return compareShared(store, ra, rb, column);
    case Kind::Lyrics:
        return compareNumber(ra.bNoLyrics, rb.bNoLyrics);
    case Kind::Picture:
        return compareNumber(ra.bNoPicture, rb.bNoPicture);
    case Kind::Status:
        return compareText(store.m_arErrorStatus[ra.nFile].GetText(),
                           store.m_arErrorStatus[rb.nFile].GetText());
    default:
        return 0;
    }
}

// The status texts of every file, made once so that sorting by them builds no text per
// comparison.
std::vector<QString> statusTexts(const TrackStore& store) {
    std::vector<QString> texts;
    texts.reserve(size_t(store.m_arErrorStatus.size()));
    for (const CErrorStatus& status : store.m_arErrorStatus)
        texts.push_back(status.GetText());
    return texts;
}

qsizetype fileOf(const TrackStore& store, TrackList list, qsizetype element) {
    return list == TrackList::ID3v11 ? store.m_arID3v11[element].nFile
                                     : store.m_arID3v2x[element].nFile;
}

} // namespace

int columnCount(TrackList list) {
    return list == TrackList::ID3v11 ? int(ID3v1Col::Count) : int(ID3v2Col::Count);
}

QString columnTitle(TrackList list, int column) {
    switch (kindOf(list, column)) {
    case Kind::None:
        return {};
    case Kind::Status:
        return QStringLiteral("Status");
    default:
        return QString::fromUtf16(kV2Titles[size_t(column)]);
    }
}

QStringList columnTitles(TrackList list) {
    QStringList titles;
    for (int c = 0; c < columnCount(list); ++c)
        titles.append(columnTitle(list, c));
    return titles;
}

int columnIndex(TrackList list, QStringView title) {
    for (int c = 0; c < columnCount(list); ++c) {
        if (columnTitle(list, c) == title)
            return c;
    }
    return -1;
}

QList<int> defaultColumnOrder(TrackList list) {
    const int last = columnCount(list) - 1;
    QList<int> order{0, last};
    for (int c = 1; c < last; ++c)
        order.append(c);
    return order;
}

int defaultColumnWidth(TrackList list, int column, int listWidth) {
    switch (kindOf(list, column)) {
    case Kind::None:
        return 0;
    case Kind::Shared:
        return sharedWidth(column, listWidth);
    case Kind::Status:
        return listWidth / 12;
    default:
        return listWidth / 16;
    }
}

QString elementCellText(const TrackStore& store, TrackList list, qsizetype element, int column) {
    const Kind kind = kindOf(list, column);
    if (list == TrackList::ID3v11)
        return recordCellText(store, store.m_arID3v11[element], kind, column);
    const structID3v2x& rec = store.m_arID3v2x[element];
    switch (kind) {
    case Kind::Lyrics:
        return yesNo(rec.bNoLyrics);
    case Kind::Picture:
        return yesNo(rec.bNoPicture);
    default:
        return recordCellText(store, rec, kind, column);
    }
}

QString cellText(const TrackStore& store, TrackList list, qsizetype row, int column) {
    return elementCellText(store, list, store.rowOrder(list)[row], column);
}

int CompareRows(const TrackStore& store, TrackList list, int column, qsizetype elementA,
                qsizetype elementB) {
    return compareElements(store, list, kindOf(list, column), column, elementA, elementB);
}

void SortRows(TrackStore& store, TrackList list, int column, bool ascending) {
    const Kind kind = kindOf(list, column);
    if (kind == Kind::None)
        return;
    const int sign = ascending ? 1 : -1;
    auto& order = store.rowOrder(list);
    if (kind == Kind::Status) {
        const std::vector<QString> texts = statusTexts(store);
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return sign * compareText(texts[size_t(fileOf(store, list, a))],
                                      texts[size_t(fileOf(store, list, b))]) <
                   0;
        });
        return;
    }
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return sign * compareElements(store, list, kind, column, a, b) < 0;
    });
}

qint64 leadingNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const int digit = text[i].unicode() - u'0';
        // Saturates instead of overflowing on absurdly long digit runs.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return negative ? -value : value;
}
