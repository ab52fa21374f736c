#pragma once

#include "gui/pages/TagPage.h"

class QComboBox;
class QLineEdit;

// The ID3v1.1 fields of the current row: texts within the tag's limits, a track number
// 0..255 and a genre chosen from the fixed table.
class Id3v1Page : public TagPage {
    Q_OBJECT
public:
    static constexpr int kTitleLimit = 30, kArtistLimit = 30, kAlbumLimit = 30, kYearLimit = 4,
                         kCommentLimit = 28;

    explicit Id3v1Page(QWidget* parent = nullptr);

    // The values as last stored from the controls.
    QString m_album, m_artist, m_comment, m_title, m_year;
    int m_track = 0;
    int m_genre = 12; // "Other"

    // Shows one row's texts; the track text becomes its leading number, the genre the
    // first box entry it begins (or "Other" when none). Clears the change marks.
    void fillFromRow(const QString& title, const QString& artist, const QString& album,
                     const QString& year, const QString& comment, const QString& track,
                     const QString& genre);

    bool storeFields() override;
    void emptyFields() override;

private:
    QLineEdit* makeEdit(EditField field, int limit);
    void showValues();

    QComboBox* m_genreBox;
};
