/*
 * Builds the ID3v1.1 edit page and moves values between its controls and its members. Filling goes
 * from a row's texts to the members and through showValues() to the controls; StoreFields() goes
 * the other way and checks the track number. The genre takes its own path: m_nGenre is set
 * whenever the combo box entry is chosen, so neither of those two methods touches it.
 */
#include "gui/pages/ID3v1Page.h"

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
    // "5/12" gives 5, " 7" gives 7 and "A3" gives 0. A sign is accepted before the digits.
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
        // Stops long digit runs before the 64-bit value could overflow.
        if (value > 0x7fffffff)
            break;
    }
    return int(negative ? -value : value);
}
} // namespace

CID3V1Page::CID3V1Page(QWidget* parent) : TagPage(parent), m_genreBox(new QComboBox(this)) {
    setObjectName(QStringLiteral("id3v1Page"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(4);
    auto label = [this](const char* text) { return new QLabel(QLatin1String(text), this); };

    // The grid has six columns: caption, a field spanning four, and the check box. The year, genre
    // and track rows divide the same columns.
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
    // The pattern also accepts an empty text, so the year can be left blank.
    year->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), year));
    grid->addWidget(label("Year"), 3, 0, Qt::AlignRight);
    grid->addWidget(year, 3, 1);
    grid->addWidget(makeCheck(FieldYear), 3, 2);
    grid->addWidget(label("Genre"), 3, 3, Qt::AlignRight);
    registerControl(FieldGenre, m_genreBox);
    QStringList names = genreNames();
    // Sorted for display, so an entry's position in the box is not its genre number; the number is
    // looked up from the entry's text.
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
    // Keeps out signs and letters, but three digits still allow 999 and the box can be empty;
    // StoreFields() checks the range.
    track->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), track));
    grid->addWidget(label("Track"), 5, 0, Qt::AlignRight);
    grid->addWidget(track, 5, 1);
    grid->addWidget(makeCheck(FieldTrack), 5, 2);
    grid->addLayout(makeButtonRow(), 5, 3, 1, 3, Qt::AlignRight);

    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);

    // activated comes only from the user's choice, not from selectGenreEntry(), so code that
    // selects an entry sets m_nGenre itself.
    connect(m_genreBox, &QComboBox::activated, this, [this](int index) {
        m_nGenre = genreIndex(m_genreBox->itemText(index));
        m_bGenreChanged = true;
    });

    // The box shows "Oldies" before the first file, as the filled table leaves it.
    selectGenreEntry(m_genreBox, QStringLiteral("Oldies"));
    showValues();
    // Last, so that the starting values do not count as edits.
    clearChangeMarks();
}

QLineEdit* CID3V1Page::makeEdit(EditField field, int limit) {
    auto* edit = new QLineEdit(this);
    edit->setMaxLength(limit);
    registerControl(field, edit);
    return edit;
}

void CID3V1Page::showValues() {
    setFieldText(FieldTitle, m_strTitle);
    setFieldText(FieldArtist, m_strArtist);
    setFieldText(FieldAlbum, m_strAlbum);
    setFieldText(FieldYear, m_strYear);
    setFieldText(FieldComment, m_strComment);
    setFieldText(FieldTrack, QString::number(m_nTrack));
}

// The texts are taken over before the track is checked, so after a false return they are already
// stored while m_nTrack keeps its old value. An empty track is refused as well. The genre is not
// read here because m_nGenre already follows the box.
bool CID3V1Page::StoreFields() {
    m_strAlbum = fieldText(FieldAlbum).left(kAlbumLimit);
    m_strArtist = fieldText(FieldArtist).left(kArtistLimit);
    m_strComment = fieldText(FieldComment).left(kCommentLimit);
    m_strTitle = fieldText(FieldTitle).left(kTitleLimit);
    m_strYear = fieldText(FieldYear).left(kYearLimit);
    bool ok = false;
    const int track = fieldText(FieldTrack).trimmed().toInt(&ok);
    // ID3v1.1 keeps the track in a single byte, hence 255 as the upper limit.
    if (!ok || track < 0 || track > 255) {
        notify(QStringLiteral("Please enter an integer between 0 and 255."));
        return false;
    }
    m_nTrack = track;
    return true;
}

void CID3V1Page::fillFromRow(const QString& title, const QString& artist, const QString& album,
                             const QString& year, const QString& comment, const QString& track,
                             const QString& genre) {
    m_strTitle = title;
    m_strArtist = artist;
    m_strAlbum = album;
    m_strYear = year;
    m_strComment = comment;
    m_nTrack = leadingNumber(track);
    selectGenreEntry(m_genreBox, genre);
    // No entry matched the row's genre, so the box and the number both fall back to "Other" and
    // stay in step.
    if (m_genreBox->currentIndex() < 0) {
        selectGenreEntry(m_genreBox, QStringLiteral("Other"));
        m_nGenre = kGenreOther;
    } else {
        m_nGenre = genreIndex(genre);
    }
    showValues();
    // Cleared after the controls are filled, so a freshly shown row starts without changes.
    m_bGenreChanged = false;
    m_bModified = false;
}

void CID3V1Page::EmptyFields() {
    m_strTitle.clear();
    m_strArtist.clear();
    m_strAlbum.clear();
    m_strYear.clear();
    m_strComment.clear();
    // Shown as 0 rather than blank, which StoreFields() would refuse.
    m_nTrack = 0;
    selectGenreEntry(m_genreBox, QStringLiteral("Other"));
    m_nGenre = genreIndex(QStringLiteral("Other"));
    showValues();
    // Marked after showValues() has written the blanks, so the emptied texts count as edits.
    for (EditField field : {FieldTitle, FieldArtist, FieldAlbum, FieldComment})
        markEdited(field);
}
