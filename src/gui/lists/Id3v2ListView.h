#pragma once

#include "gui/lists/TrackListView.h"

class Id3v1Page;
class Id3v2Page;

// The list of the files' ID3v2.x fields; shown on the ID3v2.x, Lyrics and Picture tabs,
// it fills the ID3v2.x page.
class Id3v2ListView : public TrackListView {
    Q_OBJECT
public:
    Id3v2ListView(TrackStore& store, MpegInfoPanel* mpegInfo, QWidget* parent = nullptr);

    // Which page of this list's side is shown: 1 ID3v2.x, 2 Lyrics, 3 Picture.
    int m_shownPage = 0;

    void setPages(Id3v2Page* page, Id3v1Page* otherPage);
    void fillPageFromRow(qsizetype row) override;

protected:
    bool pageWasEdited() override;
    void clearPagesModified() override;

private:
    Id3v2Page* m_page = nullptr;
    Id3v1Page* m_otherPage = nullptr;
};
