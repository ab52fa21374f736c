#pragma once

#include "gui/lists/TrackListView.h"

class CID3V1Page;
class CID3V2Page;

// The list of the files' ID3v1.1 fields; it fills the ID3v1.1 page.
class CID3v1ListDlg : public TrackListView {
    Q_OBJECT
public:
    CID3v1ListDlg(TrackStore& store, CMpeginfoDlg* mpegInfo, QWidget* parent = nullptr);

    void setPages(CID3V1Page* page, CID3V2Page* otherPage);
    void FillPageFromRow(qsizetype row) override;

protected:
    bool pageWasEdited() override;
    void clearPagesModified() override;

private:
    CID3V1Page* m_pPage = nullptr;
    CID3V2Page* m_pOtherPage = nullptr;
};
