// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/pages/Id3v2Page.h"

#include <QComboBox>

namespace {
// Free texts; the year takes a year or a date ("2004-05-06T12:30"), and the comment has
// several lines. Written out whole, in field order: g++ 12 at -O1 and above emits a table
// made by a constexpr lambda that assigns members of a value-initialised array wrongly.
constexpr FieldShapes kShapes = {{{
    {},                       // TagField::Title
    {},                       // TagField::Artist
    {},                       // TagField::Album
    {.allowed = "[0-9T:-]*"}, // TagField::Year
    {},                       // TagField::Genre
    {.multiLine = true},      // TagField::Comment
    {},                       // TagField::Track
}}};
} // namespace

Id3v2Page::Id3v2Page(QWidget* parent) : TagPage(TagSide::Id3v2, parent) {
    setObjectName(QStringLiteral("id3v2Page"));
    buildFields(kShapes, true);

    connect(genreBox(), &QComboBox::activated, this,
            [this](int index) { m_genre = genreBox()->itemText(index); });
    connect(genreBox(), &QComboBox::editTextChanged, this,
            [this](const QString& text) { m_genre = text; });

    m_genre = QStringLiteral("Other");
    showValues();
    forgetEdits();
}

void Id3v2Page::fillTrackAndGenre(const QString& track, const QString& genre) {
    m_track = track;
    m_genre = genre;
}

void Id3v2Page::storeTrackAndGenre() {
    m_genre = fieldText(TagField::Genre);
    m_track = fieldText(TagField::Track);
}

void Id3v2Page::showTrackAndGenre() {
    setFieldText(TagField::Track, m_track);
    const QString genre = m_genre;
    const int exact = genreBox()->findText(genre, Qt::MatchFixedString);
    genreBox()->setCurrentIndex(exact);
    genreBox()->setEditText(genre);
    m_genre = genre;
}

void Id3v2Page::writeTrackAndGenre(FieldWriteInput& input) const {
    input.values[TagField::Genre] = m_genre;
    input.values[TagField::Track] = m_track;
}
