#pragma once

#include "gui/lists/TrackListView.h"

class CID3V1Page;
class CID3V2Page;

// The list of the files' ID3v2.x fields; shown on the ID3v2.x, Lyrics and Picture tabs,
// it fills the ID3v2.x page.
class CID3v2ListDlg : public TrackListView {
    Q_OBJECT
public:
    CID3v2ListDlg(TrackStore& store, CMpeginfoDlg* mpegInfo, QWidget* parent = nullptr);

    // Which page of this list's side is shown: 1 ID3v2.x, 2 Lyrics, 3 Picture.
    int m_nShownPage = 0;

    void setPages(CID3V2Page* page, CID3V1Page* otherPage);
    void FillPageFromRow(qsizetype row) override;

protected:
    bool pageWasEdited() override;
    void clearPagesModified() override;

private:
    CID3V2Page* m_pPage = nullptr;
    CID3V1Page* m_pOtherPage = nullptr;
};
