#include "gui/pages/Id3v2Page.h"

#include "core/tags/GenreTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

Id3v2Page::Id3v2Page(QWidget* parent) : TagPage(parent), m_genreBox(new QComboBox(this)) {
    setObjectName(QStringLiteral("id3v2Page"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(4);
    auto label = [this](const char* text) { return new QLabel(QLatin1String(text), this); };
    auto edit = [this](EditField field) {
        auto* e = new QLineEdit(this);
        registerControl(field, e);
        return e;
    };

    grid->addWidget(label("Title"), 0, 0, Qt::AlignRight);
    grid->addWidget(edit(FieldTitle), 0, 1, 1, 4);
    grid->addWidget(makeCheck(FieldTitle), 0, 5);
    grid->addWidget(label("Artist"), 1, 0, Qt::AlignRight);
    grid->addWidget(edit(FieldArtist), 1, 1, 1, 4);
    grid->addWidget(makeCheck(FieldArtist), 1, 5);
    grid->addWidget(label("Album"), 2, 0, Qt::AlignRight);
    grid->addWidget(edit(FieldAlbum), 2, 1, 1, 4);
    grid->addWidget(makeCheck(FieldAlbum), 2, 5);

    QLineEdit* year = edit(FieldYear);
    year->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), year));
    grid->addWidget(label("Year"), 3, 0, Qt::AlignRight);
    grid->addWidget(year, 3, 1);
    grid->addWidget(makeCheck(FieldYear), 3, 2);
    grid->addWidget(label("Genre"), 3, 3, Qt::AlignRight);
    m_genreBox->setEditable(true);
    m_genreBox->setInsertPolicy(QComboBox::NoInsert);
    registerControl(FieldGenre, m_genreBox);
    m_genreBox->lineEdit()->installEventFilter(this);
    QStringList names = genreNames();
    names.sort(Qt::CaseInsensitive);
    m_genreBox->addItems(names);
    m_genreBox->setMaxVisibleItems(12);
    m_genreBox->setMinimumContentsLength(14);
    grid->addWidget(m_genreBox, 3, 4);
    grid->addWidget(makeCheck(FieldGenre), 3, 5);

    auto* comment = new QPlainTextEdit(this);
    registerControl(FieldComment, comment);
    comment->setTabChangesFocus(true);
    const int lineHeight = comment->fontMetrics().lineSpacing();
    comment->setFixedHeight(lineHeight * 2 + 12);
    grid->addWidget(label("Comment"), 4, 0, Qt::AlignRight);
    grid->addWidget(comment, 4, 1, 1, 4);
    grid->addWidget(makeCheck(FieldComment), 4, 5);

    grid->addWidget(label("Track"), 5, 0, Qt::AlignRight);
    grid->addWidget(edit(FieldTrack), 5, 1);
    grid->addWidget(makeCheck(FieldTrack), 5, 2);
    grid->addLayout(makeButtonRow(), 5, 3, 1, 3, Qt::AlignRight);

    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);

    // A genre picked from the list counts as a change; one only typed does not, but it
    // is what a write takes.
    connect(m_genreBox, &QComboBox::activated, this, [this](int index) {
        m_genre = m_genreBox->itemText(index);
        m_genreChanged = true;
    });
    connect(m_genreBox, &QComboBox::editTextChanged, this,
            [this](const QString& text) { m_genre = text; });

    m_genre = QStringLiteral("Other");
    showValues();
    clearChangeMarks();
}

void Id3v2Page::showValues() {
    setFieldText(FieldTitle, m_title);
    setFieldText(FieldArtist, m_artist);
    setFieldText(FieldAlbum, m_album);
    setFieldText(FieldYear, m_year);
    setFieldText(FieldComment, m_comment);
    setFieldText(FieldTrack, m_track);
    const QString genre = m_genre;
    const int exact = m_genreBox->findText(genre, Qt::MatchFixedString);
    m_genreBox->setCurrentIndex(exact);
    m_genreBox->setEditText(genre);
    m_genre = genre;
}

bool Id3v2Page::storeFields() {
    m_album = fieldText(FieldAlbum);
    m_artist = fieldText(FieldArtist);
    m_comment = fieldText(FieldComment);
    m_title = fieldText(FieldTitle);
    m_year = fieldText(FieldYear);
    m_genre = fieldText(FieldGenre);
    m_track = fieldText(FieldTrack);
    return true;
}

void Id3v2Page::fillFromRow(const QString& title, const QString& artist, const QString& album,
                            const QString& year, const QString& comment, const QString& track,
                            const QString& genre) {
    m_title = title;
    m_artist = artist;
    m_album = album;
    m_year = year;
    m_comment = comment;
    m_track = track;
    m_genre = genre;
    showValues();
    m_genreChanged = false;
    m_modified = false;
}

void Id3v2Page::emptyFields() {
    m_title.clear();
    m_artist.clear();
    m_album.clear();
    m_year.clear();
    m_comment.clear();
    m_track.clear();
    m_genre = QStringLiteral("Other");
    showValues();
    for (EditField field : {FieldTitle, FieldArtist, FieldAlbum, FieldComment})
        markEdited(field);
}
