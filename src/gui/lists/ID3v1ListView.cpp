/*
 * Passes a row of the ID3v1.1 list to its edit page, then to showMpeg and showPath, and tells the
 * base class whether that page was edited. Until setPages supplies the pages, the page steps are
 * skipped.
 */
#include "gui/lists/ID3v1ListView.h"

#include "gui/pages/ID3v1Page.h"
#include "gui/pages/ID3v2Page.h"

CID3v1ListDlg::CID3v1ListDlg(TrackStore& store, CMpeginfoDlg* mpegInfo, QWidget* parent)
    : TrackListView(store, TrackList::ID3v11, mpegInfo, parent) {}

void CID3v1ListDlg::setPages(CID3V1Page* page, CID3V2Page* otherPage) {
    m_pPage = page;
    m_pOtherPage = otherPage;
}

void CID3v1ListDlg::FillPageFromRow(qsizetype row) {
    if (m_pPage) {
        // Must come before the refill, which replaces what the page holds.
        m_pPage->StoreFields();
        if (row >= 0 && row < m_store.rowCount(TrackList::ID3v11)) {
            const structID3v11& r = m_store.rowID3v11(row);
            m_pPage->fillFromRow(r.strTitle, r.strArtist, r.strAlbum, r.strYear, r.strComment,
                                 r.strTrack, r.strGenre);
        } else {
            // A row outside the list, such as -1, fills the page with empty texts.
            m_pPage->fillFromRow({}, {}, {}, {}, {}, {}, {});
        }
    }
    showMpeg(row);
    showPath(row);
}

bool CID3v1ListDlg::pageWasEdited() {
    return m_pPage && m_pPage->CheckModified();
}

void CID3v1ListDlg::clearPagesModified() {
    if (m_pPage)
        m_pPage->m_bModified = false;
    if (m_pOtherPage)
        m_pOtherPage->m_bModified = false;
}
