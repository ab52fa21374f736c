#pragma once

#include "gui/pages/TagPage.h"

class QComboBox;

// The ID3v2.x fields of the current row as free texts: no limits, a genre chosen or
// typed, a track such as 3/12 and a comment of several lines.
class Id3v2Page : public TagPage {
    Q_OBJECT
public:
    explicit Id3v2Page(QWidget* parent = nullptr);

    QString m_album, m_artist, m_comment, m_title, m_year, m_genre, m_track;

    void fillFromRow(const QString& title, const QString& artist, const QString& album,
                     const QString& year, const QString& comment, const QString& track,
                     const QString& genre);

    bool storeFields() override;
    void emptyFields() override;

private:
    void showValues();

    QComboBox* m_genreBox;
};
