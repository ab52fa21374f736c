#include "gui/pages/Id3v2Page.h"

#include <QComboBox>

namespace {
// Free texts; only the year takes digits alone, and the comment has several lines.
constexpr FieldShapes kShapes = [] {
    FieldShapes shapes{};
    shapes[FieldYear].digitsOnly = true;
    shapes[FieldComment].multiLine = true;
    return shapes;
}();
} // namespace

Id3v2Page::Id3v2Page(QWidget* parent) : TagPage(TagSide::Id3v2, parent) {
    setObjectName(QStringLiteral("id3v2Page"));
    buildFields(kShapes, true);

    // A genre picked from the list counts as a change; one only typed does not, but it
    // is what a write takes.
    connect(genreBox(), &QComboBox::activated, this, [this](int index) {
        m_genre = genreBox()->itemText(index);
        m_genreChanged = true;
    });
    connect(genreBox(), &QComboBox::editTextChanged, this,
            [this](const QString& text) { m_genre = text; });

    m_genre = QStringLiteral("Other");
    showValues();
    clearChangeMarks();
}

void Id3v2Page::fillTrackAndGenre(const QString& track, const QString& genre) {
    m_track = track;
    m_genre = genre;
}

bool Id3v2Page::storeTrackAndGenre() {
    m_genre = fieldText(FieldGenre);
    m_track = fieldText(FieldTrack);
    return true;
}

void Id3v2Page::showTrackAndGenre() {
    setFieldText(FieldTrack, m_track);
    const QString genre = m_genre;
    const int exact = genreBox()->findText(genre, Qt::MatchFixedString);
    genreBox()->setCurrentIndex(exact);
    genreBox()->setEditText(genre);
    m_genre = genre;
}

void Id3v2Page::writeTrackAndGenre(FieldWriteInput& input) const {
    input.values[PageField::Genre] = m_genre;
    input.values[PageField::Track] = m_track;
}
