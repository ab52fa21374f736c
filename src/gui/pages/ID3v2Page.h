#pragma once

#include "gui/pages/TagPage.h"

class QComboBox;

// The ID3v2.x fields of the current row as free texts: no limits, a genre chosen or
// typed, a track such as 3/12 and a comment of several lines.
class CID3V2Page : public TagPage {
    Q_OBJECT
public:
    explicit CID3V2Page(QWidget* parent = nullptr);

    QString m_strAlbum, m_strArtist, m_strComment, m_strTitle, m_strYear, m_strGenre, m_strTrack;

    void fillFromRow(const QString& title, const QString& artist, const QString& album,
                     const QString& year, const QString& comment, const QString& track,
                     const QString& genre);

    bool StoreFields() override;
    void EmptyFields() override;

private:
    void showValues();

    QComboBox* m_genreBox;
};
