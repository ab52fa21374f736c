// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lists/ColumnTitles.h"

#include "core/tags/ListColumns.h"

#include <QCoreApplication>

namespace {
// The core's titles, marked so that they are gathered for translation.
[[maybe_unused]] const char* const kTitles[] = {
    QT_TRANSLATE_NOOP("ColumnTitles", "FileName"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Title"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Artist"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Album"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Year"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Comment"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Track"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Genre"),
    QT_TRANSLATE_NOOP("ColumnTitles", "FilePath"),
    QT_TRANSLATE_NOOP("ColumnTitles", "TagInfo"),
    QT_TRANSLATE_NOOP("ColumnTitles", "FileSize"),
    QT_TRANSLATE_NOOP("ColumnTitles", "HeaderPosition"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Length"),
    QT_TRANSLATE_NOOP("ColumnTitles", "MPEGVersion"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Bitrate"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Frequency"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Mode"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Frames"),
    QT_TRANSLATE_NOOP("ColumnTitles", "CRC"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Copyright"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Original"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Emphasis"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Lyrics"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Picture"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Status"),
};
} // namespace

// The core's English title is the lookup key, passed as UTF-8 in the context "ColumnTitles". The
// entries of kTitles are marked in that same context, so a title new to the core needs an entry
// there too, or it is not gathered for translation. Where no translation is found, translate()
// gives back the English text.
QString shownColumnTitle(TrackList list, int column) {
    const QString title = columnTitle(list, column);
    // An empty title has nothing to look up and goes back as it is.
    return title.isEmpty()
               ? title
               : QCoreApplication::translate("ColumnTitles", title.toUtf8().constData());
}

// Compares with the titles as shown in the present language, so an English name from the settings
// finds its column only where the two texts agree. Should two columns share a translation, the
// lower index is returned.
int shownColumnIndex(TrackList list, QStringView title) {
    for (int c = 0; c < columnCount(list); ++c) {
        if (shownColumnTitle(list, c) == title)
            return c;
    }
    return -1;
}
