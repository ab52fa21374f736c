/*
 * Feeds the ID3v2.x edit page from the selected row and reports or clears its edited state for the
 * base class; without a page, only showMpeg and showPath run.
 */
#include "gui/lists/Id3v2ListView.h"

#include "gui/pages/Id3v1Page.h"
#include "gui/pages/Id3v2Page.h"

Id3v2ListView::Id3v2ListView(TrackStore& store, MpegInfoPanel* mpegInfo, QWidget* parent)
    : TrackListView(store, TrackList::Id3v2, mpegInfo, parent) {}

void Id3v2ListView::setPages(Id3v2Page* page, Id3v1Page* otherPage) {
    m_page = page;
    m_otherPage = otherPage;
}

void Id3v2ListView::fillPageFromRow(qsizetype row) {
    if (m_page) {
        // The page's own fields are stored first, since either branch below overwrites them.
        m_page->storeFields();
        if (row >= 0 && row < m_store.rowCount(TrackList::Id3v2)) {
            m_page->fillFromRow(PageFieldTexts::of(m_store.rowId3v2(row)));
        } else {
            // Reached for -1 or a row past the end.
            m_page->fillFromRow({});
        }
    }
    showMpeg(row);
    showPath(row);
}

bool Id3v2ListView::pageWasEdited() {
    return m_page && m_page->checkModified();
}

void Id3v2ListView::clearPagesModified() {
    if (m_page)
        m_page->m_modified = false;
    if (m_otherPage)
        m_otherPage->m_modified = false;
}
