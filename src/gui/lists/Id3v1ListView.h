#pragma once

#include "gui/lists/TrackListView.h"

class Id3v1Page;
class Id3v2Page;

// The list of the files' ID3v1.1 fields; it fills the ID3v1.1 page.
class Id3v1ListView : public TrackListView {
    Q_OBJECT
public:
    Id3v1ListView(TrackStore& store, MpegInfoPanel* mpegInfo, QWidget* parent = nullptr);

    void setPages(Id3v1Page* page, Id3v2Page* otherPage);
    void fillPageFromRow(qsizetype row) override;

protected:
    bool pageWasEdited() override;
    void clearPagesModified() override;

private:
    Id3v1Page* m_page = nullptr;
    Id3v2Page* m_otherPage = nullptr;
};
