#include "gui/pages/Id3v1Page.h"

#include "core/tags/GenreTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {
// The decimal number a text starts with: leading blanks skipped, digits up to the first
// other character, 0 when there is none.
int leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    long long value = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        if (value > 0x7fffffff)
            break;
    }
    return int(negative ? -value : value);
}
} // namespace

Id3v1Page::Id3v1Page(QWidget* parent) : TagPage(parent), m_genreBox(new QComboBox(this)) {
    setObjectName(QStringLiteral("id3v1Page"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(4);
    auto label = [this](const char* text) { return new QLabel(QLatin1String(text), this); };

    grid->addWidget(label("Title"), 0, 0, Qt::AlignRight);
    grid->addWidget(makeEdit(FieldTitle, kTitleLimit), 0, 1, 1, 4);
    grid->addWidget(makeCheck(FieldTitle), 0, 5);
    grid->addWidget(label("Artist"), 1, 0, Qt::AlignRight);
    grid->addWidget(makeEdit(FieldArtist, kArtistLimit), 1, 1, 1, 4);
    grid->addWidget(makeCheck(FieldArtist), 1, 5);
    grid->addWidget(label("Album"), 2, 0, Qt::AlignRight);
    grid->addWidget(makeEdit(FieldAlbum, kAlbumLimit), 2, 1, 1, 4);
    grid->addWidget(makeCheck(FieldAlbum), 2, 5);

    QLineEdit* year = makeEdit(FieldYear, kYearLimit);
    year->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), year));
    grid->addWidget(label("Year"), 3, 0, Qt::AlignRight);
    grid->addWidget(year, 3, 1);
    grid->addWidget(makeCheck(FieldYear), 3, 2);
    grid->addWidget(label("Genre"), 3, 3, Qt::AlignRight);
    registerControl(FieldGenre, m_genreBox);
    QStringList names = genreNames();
    names.sort(Qt::CaseInsensitive);
    m_genreBox->addItems(names);
    m_genreBox->setMaxVisibleItems(12);
    m_genreBox->setMinimumContentsLength(14);
    grid->addWidget(m_genreBox, 3, 4);
    grid->addWidget(makeCheck(FieldGenre), 3, 5);

    grid->addWidget(label("Comment"), 4, 0, Qt::AlignRight);
    grid->addWidget(makeEdit(FieldComment, kCommentLimit), 4, 1, 1, 4);
    grid->addWidget(makeCheck(FieldComment), 4, 5);

    QLineEdit* track = makeEdit(FieldTrack, 3);
    track->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), track));
    grid->addWidget(label("Track"), 5, 0, Qt::AlignRight);
    grid->addWidget(track, 5, 1);
    grid->addWidget(makeCheck(FieldTrack), 5, 2);
    grid->addLayout(makeButtonRow(), 5, 3, 1, 3, Qt::AlignRight);

    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);

    connect(m_genreBox, &QComboBox::activated, this, [this](int index) {
        m_genre = genreIndex(m_genreBox->itemText(index));
        m_genreChanged = true;
    });

    // The box shows "Oldies" before the first file, as the filled table leaves it.
    selectGenreEntry(m_genreBox, QStringLiteral("Oldies"));
    showValues();
    clearChangeMarks();
}

QLineEdit* Id3v1Page::makeEdit(EditField field, int limit) {
    auto* edit = new QLineEdit(this);
    edit->setMaxLength(limit);
    registerControl(field, edit);
    return edit;
}

void Id3v1Page::showValues() {
    setFieldText(FieldTitle, m_title);
    setFieldText(FieldArtist, m_artist);
    setFieldText(FieldAlbum, m_album);
    setFieldText(FieldYear, m_year);
    setFieldText(FieldComment, m_comment);
    setFieldText(FieldTrack, QString::number(m_track));
}

bool Id3v1Page::storeFields() {
    m_album = fieldText(FieldAlbum).left(kAlbumLimit);
    m_artist = fieldText(FieldArtist).left(kArtistLimit);
    m_comment = fieldText(FieldComment).left(kCommentLimit);
    m_title = fieldText(FieldTitle).left(kTitleLimit);
    m_year = fieldText(FieldYear).left(kYearLimit);
    bool ok = false;
    const int track = fieldText(FieldTrack).trimmed().toInt(&ok);
    if (!ok || track < 0 || track > 255) {
        notify(QStringLiteral("Please enter an integer between 0 and 255."));
        return false;
    }
    m_track = track;
    return true;
}

void Id3v1Page::fillFromRow(const QString& title, const QString& artist, const QString& album,
                            const QString& year, const QString& comment, const QString& track,
                            const QString& genre) {
    m_title = title;
    m_artist = artist;
    m_album = album;
    m_year = year;
    m_comment = comment;
    m_track = leadingNumber(track);
    selectGenreEntry(m_genreBox, genre);
    if (m_genreBox->currentIndex() < 0) {
        selectGenreEntry(m_genreBox, QStringLiteral("Other"));
        m_genre = kGenreOther;
    } else {
        m_genre = genreIndex(genre);
    }
    showValues();
    m_genreChanged = false;
    m_modified = false;
}

void Id3v1Page::emptyFields() {
    m_title.clear();
    m_artist.clear();
    m_album.clear();
    m_year.clear();
    m_comment.clear();
    m_track = 0;
    selectGenreEntry(m_genreBox, QStringLiteral("Other"));
    m_genre = genreIndex(QStringLiteral("Other"));
    showValues();
    for (EditField field : {FieldTitle, FieldArtist, FieldAlbum, FieldComment})
        markEdited(field);
}
