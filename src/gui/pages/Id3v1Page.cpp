// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/pages/Id3v1Page.h"

#include "core/tags/GenreTable.h"

#include <QComboBox>

namespace {
// The tag's limits: 30 characters for title, artist and album, a year of four digits and
// a track of three. The comment takes 30, as an ID3v1.0 tag holds; a tag with a track
// keeps 28 of them, which the write says. Written out whole, in field order (see
// Id3v2Page.cpp for why no lambda builds it).
constexpr FieldShapes kShapes = {{{
    {.limit = 30},                     // TagField::Title
    {.limit = 30},                     // TagField::Artist
    {.limit = 30},                     // TagField::Album
    {.limit = 4, .allowed = "[0-9]*"}, // TagField::Year
    {},                                // TagField::Genre
    {.limit = 30},                     // TagField::Comment
    {.limit = 3, .allowed = "[0-9]*"}, // TagField::Track
}}};
} // namespace

Id3v1Page::Id3v1Page(QWidget* parent) : TagPage(TagSide::Id3v1, parent) {
    setObjectName(QStringLiteral("id3v1Page"));
    buildFields(kShapes, false);
    connect(genreBox(), &QComboBox::activated, this,
            [this](int index) { m_genre = genreIndex(genreBox()->itemText(index)); });

    // The box shows "Oldies" before the first file, as the filled table leaves it.
    selectGenreEntry(genreBox(), QStringLiteral("Oldies"));
    showValues();
    forgetEdits();
}

void Id3v1Page::fillTrackAndGenre(const QString& track, const QString& genre) {
    m_track = track;
    genreBox()->setPlaceholderText(QString());
    selectGenreEntry(genreBox(), genre);
    if (genreBox()->currentIndex() >= 0) {
        m_genre = genreIndex(genre);
    } else if (genre.isEmpty() || genre == QLatin1String("Other")) {
        selectGenreEntry(genreBox(), QStringLiteral("Other"));
        m_genre = kGenreOther;
    } else {
        // A genre number outside the table: shown as it is and kept unless one is picked.
        genreBox()->setPlaceholderText(genre);
        m_genre = -1;
    }
}

void Id3v1Page::storeTrackAndGenre() {
    m_track = fieldText(TagField::Track).trimmed();
}

void Id3v1Page::showTrackAndGenre() {
    setFieldText(TagField::Track, m_track);
}

void Id3v1Page::writeTrackAndGenre(FieldWriteInput& input) const {
    input.values[TagField::Genre] = m_genre >= 0 ? genreName(m_genre) : QString();
    if (m_genre < 0)
        input.ticked.set(TagField::Genre, false);
    input.values[TagField::Track] = m_track;
}
