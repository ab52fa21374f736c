/*
 * Gives the list views their column titles, cell texts and sorting, read straight from the store's
 * arrays. A row is a place in one list's order; elementAtRow turns it into the element index that
 * those arrays share. Sorting rewrites only that order, so the elements stay where they are.
 */
#include "gui/lists/ColumnSource.h"

#include <algorithm>

// Stand-in until the core's column definitions land: only what the views need to run.
namespace columns {

namespace {
// Titles of the 22 columns both lists share. The index is the column number, so the order must
// agree with the cases in cellText.
const char* const kTitles[] = {"FileName",  "Title",      "Artist",  "Album",  "Year",
                               "Comment",   "Track",      "Genre",   "FilePath", "TagInfo",
                               "FileSize",  "HeaderPosition", "Length", "MPEGVersion",
                               "Bitrate",   "Frequency",  "Mode",    "Frames", "CRC",
                               "Copyright", "Original",   "Emphasis"};
}

// The 22 shared columns and Status make 23; Lyrics and Picture bring the other list to 25.
int count(TrackList list) { return list == TrackList::ID3v11 ? 23 : 25; }

QString title(TrackList list, int column) {
    if (column < 22)
        return QLatin1String(kTitles[column]);
    if (list == TrackList::ID3v11)
        return QStringLiteral("Status");
    return column == 22 ? QStringLiteral("Lyrics")
                        : column == 23 ? QStringLiteral("Picture") : QStringLiteral("Status");
}

// Columns that depend on the list's tag version are tried first; the rest fall through to the
// second switch. A column with no case, such as 11, gives an empty text.
QString cellText(const TrackStore& store, TrackList list, qsizetype row, int column) {
    const qsizetype e = store.elementAtRow(list, row);
    const auto& p = store.m_arFilePathData[e];
    const auto& m = store.m_arMpgHeader[e];
    if (list == TrackList::ID3v11) {
        const auto& r = store.m_arID3v11[e];
        switch (column) {
        case 1: return r.strTitle;
        case 2: return r.strArtist;
        case 3: return r.strAlbum;
        case 4: return r.strYear;
        case 5: return r.strComment;
        case 6: return r.strTrack;
        case 7: return r.strGenre;
        case 9: return r.bNoTag ? QStringLiteral("No ID3v1.1 Tag") : QStringLiteral("ID3v1.1 Tag");
        case 22: return store.m_arErrorStatus[e].GetText();
        }
    } else {
        const auto& r = store.m_arID3v2x[e];
        switch (column) {
        case 1: return r.strTitle;
        case 2: return r.strArtist;
        case 3: return r.strAlbum;
        case 4: return r.strYear;
        case 5: return r.strComment;
        case 6: return r.strTrack;
        case 7: return r.strGenre;
        case 9: return r.bNoV2Tag ? QStringLiteral("No ID3v2.x Tag") : QStringLiteral("ID3v2.x Tag");
        case 22: return r.bNoLyrics ? QStringLiteral("No") : QStringLiteral("Yes");
        case 23: return r.bNoPicture ? QStringLiteral("No") : QStringLiteral("Yes");
        case 24: return store.m_arErrorStatus[e].GetText();
        }
    }
    switch (column) {
    case 0: return p.strFileName;
    case 8: return p.strFilePath;
    case 10: return m.strFileSize;
    case 12: return m.strLength;
    }
    return {};
}

void sortRows(TrackStore& store, TrackList list, int column, bool ascending) {
    auto& order = store.rowOrder(list);
    std::vector<qsizetype> rows(order.begin(), order.end());
    // Keys are indexed by element, not by row, because the sort moves element indexes: when row 0
    // shows element 5, its text goes to keys[5].
    std::vector<QString> keys(store.m_arFilePathData.size());
    for (qsizetype r = 0; r < store.rowCount(list); ++r)
        keys[size_t(order[r])] = cellText(store, list, r, column);
    // Descending order turns the comparison round instead of reversing the result, so rows with
    // equal texts keep their previous order either way. Numbers compare as text: "10" comes before
    // "9".
    std::stable_sort(rows.begin(), rows.end(), [&](qsizetype a, qsizetype b) {
        const int c = keys[size_t(a)].compare(keys[size_t(b)], Qt::CaseInsensitive);
        return ascending ? c < 0 : c > 0;
    });
    for (size_t i = 0; i < rows.size(); ++i)
        order[qsizetype(i)] = rows[i];
}

} // namespace columns
