#include "gui/pages/Id3v1Page.h"

#include "core/tags/GenreTable.h"

#include <QComboBox>

namespace {
// The tag's limits: 30 characters for title, artist and album, a year of four digits and
// a track of three. The comment takes 30, as an ID3v1.0 tag holds; a tag with a track
// keeps 28 of them, which the write says. Written out whole, in field order (see
// Id3v2Page.cpp for why no lambda builds it).
constexpr FieldShapes kShapes = {{
    {.limit = 30},                     // FieldTitle
    {.limit = 30},                     // FieldArtist
    {.limit = 30},                     // FieldAlbum
    {.limit = 4, .allowed = "[0-9]*"}, // FieldYear
    {},                                // FieldGenre
    {.limit = 30},                     // FieldComment
    {.limit = 3, .allowed = "[0-9]*"}, // FieldTrack
}};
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
    m_track = fieldText(FieldTrack).trimmed();
}

void Id3v1Page::showTrackAndGenre() {
    setFieldText(FieldTrack, m_track);
}

void Id3v1Page::writeTrackAndGenre(FieldWriteInput& input) const {
    input.values[PageField::Genre] = m_genre >= 0 ? genreName(m_genre) : QString();
    if (m_genre < 0)
        input.ticked.set(PageField::Genre, false);
    input.values[PageField::Track] = m_track;
}
