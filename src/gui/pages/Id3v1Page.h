// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/pages/TagPage.h"

// The ID3v1.1 fields of the current row: texts within the tag's limits, a track number
// 0..255 and a genre chosen from the fixed table.
class Id3v1Page : public TagPage {
    Q_OBJECT
public:
    explicit Id3v1Page(QWidget* parent = nullptr);

    // The track text (checked when written) and the genre's index in the table (-1 for a
    // number outside it), as last stored.
    QString m_track;  // empty: no track (an ID3v1.0 tag)
    int m_genre = 12; // "Other"

protected:
    // The genre is the first box entry it begins; an empty one is "Other", a number
    // outside the table shows as itself with no entry chosen.
    void fillTrackAndGenre(const QString& track, const QString& genre) override;
    void storeTrackAndGenre() override;
    void showTrackAndGenre() override;
    // A genre not in the table writes nothing.
    void writeTrackAndGenre(FieldWriteInput& input) const override;
};
