// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/pages/TagPage.h"

// The ID3v2.x fields of the current row as free texts: no limits, a genre chosen or
// typed, a track such as 3/12 and a comment of several lines.
class Id3v2Page : public TagPage {
    Q_OBJECT
public:
    explicit Id3v2Page(QWidget* parent = nullptr);

    QString m_genre, m_track;

protected:
    void fillTrackAndGenre(const QString& track, const QString& genre) override;
    void storeTrackAndGenre() override;
    void showTrackAndGenre() override;
    void writeTrackAndGenre(FieldWriteInput& input) const override;
};
