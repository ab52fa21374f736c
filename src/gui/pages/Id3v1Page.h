#pragma once

#include "gui/pages/TagPage.h"

// The ID3v1.1 fields of the current row: texts within the tag's limits, a track number
// 0..255 and a genre chosen from the fixed table.
class Id3v1Page : public TagPage {
    Q_OBJECT
public:
    explicit Id3v1Page(QWidget* parent = nullptr);

    // The track number and the genre's index in the table (-1 for a name not in it), as
    // last stored.
    int m_track = 0;
    int m_genre = 12; // "Other"

protected:
    // The track text becomes its leading number, the genre the first box entry it begins
    // (or "Other" when none).
    void fillTrackAndGenre(const QString& track, const QString& genre) override;
    // A track outside 0..255 is refused with a message; the old number stays.
    bool storeTrackAndGenre() override;
    void showTrackAndGenre() override;
    // A genre not in the table writes nothing.
    void writeTrackAndGenre(FieldWriteInput& input) const override;
};
