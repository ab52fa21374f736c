/*
 * Passes a row of the ID3v2.x list to its edit page, then to showMpeg and showPath. The page
 * pointers start null and each is checked before use, so the list also works before setPages.
 */
#include "gui/lists/ID3v2ListView.h"

#include "gui/pages/ID3v1Page.h"
#include "gui/pages/ID3v2Page.h"

CID3v2ListDlg::CID3v2ListDlg(TrackStore& store, CMpeginfoDlg* mpegInfo, QWidget* parent)
    : TrackListView(store, TrackList::ID3v2x, mpegInfo, parent) {}

void CID3v2ListDlg::setPages(CID3V2Page* page, CID3V1Page* otherPage) {
    m_pPage = page;
    m_pOtherPage = otherPage;
}

void CID3v2ListDlg::FillPageFromRow(qsizetype row) {
    if (m_pPage) {
        // Called while the page still holds the previous row's texts; after fillFromRow they would
        // be gone.
        m_pPage->StoreFields();
        if (row >= 0 && row < m_store.rowCount(TrackList::ID3v2x)) {
            const structID3v2x& r = m_store.rowID3v2x(row);
            m_pPage->fillFromRow(r.strTitle, r.strArtist, r.strAlbum, r.strYear, r.strComment,
                                 r.strTrack, r.strGenre);
        } else {
            m_pPage->fillFromRow({}, {}, {}, {}, {}, {}, {});
        }
    }
    showMpeg(row);
    showPath(row);
}

bool CID3v2ListDlg::pageWasEdited() {
    return m_pPage && m_pPage->CheckModified();
}

// Resets the flags of both pages, although pageWasEdited asks only this list's own page.
void CID3v2ListDlg::clearPagesModified() {
    if (m_pPage)
        m_pPage->m_bModified = false;
    if (m_pOtherPage)
        m_pOtherPage->m_bModified = false;
}
