#include "gui/pages/Id3v1Page.h"

#include "core/tags/GenreTable.h"
#include "core/text/LeadingNumber.h"

#include <QComboBox>

namespace {
// The tag's limits: 30 characters for title, artist and album, 28 for the comment, a year
// of four digits and a track of three.
constexpr FieldShapes kShapes = [] {
    FieldShapes shapes{};
    shapes[FieldTitle].limit = 30;
    shapes[FieldArtist].limit = 30;
    shapes[FieldAlbum].limit = 30;
    shapes[FieldYear] = {4, true};
    shapes[FieldComment].limit = 28;
    shapes[FieldTrack] = {3, true};
    return shapes;
}();
} // namespace

Id3v1Page::Id3v1Page(QWidget* parent) : TagPage(TagSide::Id3v1, parent) {
    setObjectName(QStringLiteral("id3v1Page"));
    buildFields(kShapes, false);
    connect(genreBox(), &QComboBox::activated, this, [this](int index) {
        m_genre = genreIndex(genreBox()->itemText(index));
        m_genreChanged = true;
    });

    // The box shows "Oldies" before the first file, as the filled table leaves it.
    selectGenreEntry(genreBox(), QStringLiteral("Oldies"));
    showValues();
    clearChangeMarks();
}

void Id3v1Page::fillTrackAndGenre(const QString& track, const QString& genre) {
    m_track = leadingInt(track);
    selectGenreEntry(genreBox(), genre);
    if (genreBox()->currentIndex() < 0) {
        selectGenreEntry(genreBox(), QStringLiteral("Other"));
        m_genre = kGenreOther;
    } else {
        m_genre = genreIndex(genre);
    }
}

bool Id3v1Page::storeTrackAndGenre() {
    bool ok = false;
    const int track = fieldText(FieldTrack).trimmed().toInt(&ok);
    if (!ok || track < 0 || track > 255) {
        notify(QStringLiteral("Please enter an integer between 0 and 255."));
        return false;
    }
    m_track = track;
    return true;
}

void Id3v1Page::showTrackAndGenre() {
    setFieldText(FieldTrack, QString::number(m_track));
}

void Id3v1Page::writeTrackAndGenre(FieldWriteInput& input) const {
    input.values[PageField::Genre] = m_genre >= 0 ? genreName(m_genre) : QString();
    if (m_genre < 0)
        input.ticked.set(PageField::Genre, false);
    input.values[PageField::Track] = QString::number(m_track);
}
