// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lists/TrackListView.h"

#include "core/tags/ListColumns.h"
#include "gui/lists/ColumnTitles.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackTableView.h"
#include "gui/mpeg/MpegInfoPanel.h"
#include "gui/pages/TagPage.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

// Shows one list of files as a table above a read-only path box, and keeps the tag page and the
// MPEG panel in step with it. Signals about the current row and the selection lead to
// followSelection(), which has the page's edits saved for the files in m_pagePaths before filling
// the page from the new rows. m_listReady switches these handlers off while the code moves rows or
// the selection itself; such methods then refresh what is needed or leave it to their caller. A
// reload has to run between beginReload() and endReload().
TrackListView::TrackListView(TrackStore& store, TrackList list, MpegInfoPanel* mpegInfo,
                             QWidget* parent)
    : QWidget(parent), m_store(store), m_list(list), m_mpegInfo(mpegInfo),
      m_model(new TrackListModel(store, list, this)), m_table(new TrackTableView(this)),
      m_pathBox(new QLineEdit(this)) {
    const QString prefix =
        list == TrackList::Id3v1 ? QStringLiteral("id3v1") : QStringLiteral("id3v2");
    setObjectName(prefix + QStringLiteral("ListView"));
    m_table->setObjectName(prefix + QStringLiteral("List"));
    m_pathBox->setObjectName(prefix + QStringLiteral("PathBox"));
    m_table->setAccessibleName(list == TrackList::Id3v1 ? tr("ID3v1.1 list of files")
                                                        : tr("ID3v2.x list of files"));
    m_pathBox->setAccessibleName(tr("Path of the current file"));
    m_pathBox->setReadOnly(true);
    m_pathBox->setMaxLength(1024);
    // Setting the model gives the table a new selection model, so this has to come before the
    // connections to selectionModel() below.
    m_table->setModel(m_model);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    box->addWidget(m_table, 1);
    box->addWidget(m_pathBox);

    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TrackListView::onCurrentRowChanged);
    // The selection can change while the current row stays, as when Ctrl and a click take the
    // current row out of it.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_listReady)
            followSelection();
    });
    // A click makes its row current even when the view had already moved its cursor
    // there by itself (as it does when it gets the focus with no current row).
    connect(m_table, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (m_listReady && index.isValid() && index.row() != m_currentRow)
            onCurrentRowChanged(index, {});
    });
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TrackListView::sortByColumn);
    applyDefaultColumns(730);
    setColours(m_colours);
}

void TrackListView::setColours(const ListColors& colours) {
    // The settings are kept rather than the resolved colours, so that changeEvent() can resolve
    // them again under a new palette.
    m_colours = colours;
    m_model->setColours(RowColours::of(m_colours, palette()));
}

void TrackListView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        m_model->setColours(RowColours::of(m_colours, palette()));
}

QString TrackListView::rowPath(qsizetype row) const {
    if (!isRow(row))
        return {};
    return m_store.file(m_store.elementAtRow(m_list, row)).filePath;
}

// Only the table is told; the page, the path box and the MPEG panel keep what they show.
void TrackListView::refreshRow(qsizetype row) {
    m_model->rowChanged(row);
}

void TrackListView::onCurrentRowChanged(const QModelIndex& current, const QModelIndex&) {
    if (!m_listReady)
        return;
    // Set before followSelection(), because pageRows() falls back on this row when fewer than two
    // are selected.
    m_currentRow = current.isValid() ? current.row() : -1;
    followSelection();
    showMpeg(m_currentRow);
    showPath(m_currentRow);
    Q_EMIT currentRowShown(m_list, m_currentRow);
}

TagFieldTexts TrackListView::rowTexts(qsizetype row) const {
    if (!isRow(row))
        return {};
    return m_list == TrackList::Id3v1 ? TagFieldTexts::of(m_store.rowId3v1(row))
                                      : TagFieldTexts::of(m_store.rowId3v2(row));
}

// Several selected rows are edited together; otherwise the current row counts, whatever is
// selected. With only row 4 selected and row 6 current, the page gets row 6.
QList<qsizetype> TrackListView::pageRows() const {
    const QList<qsizetype> selected = selectedRows();
    if (selected.size() > 1)
        return selected;
    return isRow(m_currentRow) ? QList<qsizetype>{m_currentRow} : QList<qsizetype>{};
}

void TrackListView::followSelection() {
    QStringList paths;
    for (qsizetype row : pageRows())
        paths.append(rowPath(row));
    // One click can reach this through several signals. The first fills the page and the rest find
    // the same paths and stop, so edits are not disturbed while the files stay the same.
    if (paths == m_pagePaths)
        return;
    // The edits belong to the files in m_pagePaths, which the next call replaces.
    savePageEdits();
    fillPageFromSelection();
}

void TrackListView::fillPageFromSelection() {
    const QList<qsizetype> rows = pageRows();
    // The paths and the texts are gathered from the same rows in the same order, so that later
    // edits are saved to the files the page shows. The paths are recorded even without a page.
    m_pagePaths.clear();
    QList<TagFieldTexts> texts;
    for (qsizetype row : rows) {
        m_pagePaths.append(rowPath(row));
        texts.append(rowTexts(row));
    }
    if (m_page) {
        m_page->storeFields();
        m_page->fillFromRows(texts);
    }
    showMpeg(m_currentRow);
    showPath(m_currentRow);
}

void TrackListView::savePageEdits() {
    // Paths are sent rather than rows, as a row number stops naming its file once the list is
    // sorted or filtered.
    if (m_page && m_page->hasEdits() && !m_pagePaths.isEmpty())
        Q_EMIT saveEditedFiles(m_list, m_pagePaths);
}

void TrackListView::showPath(qsizetype row) {
    m_pathBox->setText(rowPath(row));
}

void TrackListView::showMpeg(qsizetype row) {
    if (!m_mpegInfo)
        return;
    if (!isRow(row)) {
        m_mpegInfo->showHeader(nullptr);
        return;
    }
    const MpegRecord mpeg = m_store.mpeg(m_store.elementAtRow(m_list, row));
    // The record is a local copy that ends with this method, so the pointer is good only during
    // the call.
    m_mpegInfo->showHeader(&mpeg);
}

void TrackListView::resetSort() {
    // This also decides the next click: column 0 counts as sorted upwards already, so clicking its
    // title first sorts it downwards.
    m_sortColumn = 0;
    m_sortAscending = true;
    // A load lists the files by name whatever the last sort was: no arrow claims otherwise.
    m_table->horizontalHeader()->setSortIndicatorShown(false);
}

void TrackListView::sortRows() {
    if (m_store.elementCount() == 0 || m_sortColumn < 0)
        return;
    m_model->sortBy(m_sortColumn, m_sortAscending);
    m_table->horizontalHeader()->setSortIndicator(
        m_sortColumn, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
}

void TrackListView::sortByColumn(int column) {
    // The sort moves the current index, and the handlers must not take that for a move to another
    // file.
    m_listReady = false;
    // Clicking the same column again turns the order round; another column starts ascending. The
    // old column is compared before it is replaced.
    m_sortAscending = column == m_sortColumn ? !m_sortAscending : true;
    m_sortColumn = column;
    // Edits go to the files the page shows before their rows move.
    const bool edited = m_page && m_page->hasEdits() && !m_pagePaths.isEmpty();
    // Whether there were edits was noted just above, since saving may leave the page with none to
    // report.
    savePageEdits();
    sortRows();
    // The selection and the current index followed their files: the same files stay
    // selected, and the current one current, wherever the sort put them.
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    m_currentRow = current.isValid() ? current.row() : -1;
    if (current.isValid())
        m_table->scrollTo(current);
    showPath(m_currentRow);
    focusList();
    // The page shows the same files as before; it is filled again only after their edits
    // were written.
    if (edited)
        fillPageFromSelection();
    m_table->viewport()->update();
    m_listReady = true;
}

QList<qsizetype> TrackListView::selectedRows() const {
    // The rows are read off the selection's ranges (the view selects whole rows). Asking
    // the selection model for its rows would look each row up in every range: a sort
    // scatters a large selection into as many ranges as rows, and that grows with the
    // square of the rows.
    const int rowCount = m_model->rowCount();
    const int lastColumn = m_model->columnCount() - 1;
    std::vector<bool> selected(size_t(rowCount), false);
    for (const QItemSelectionRange& range : m_table->selectionModel()->selection()) {
        // Only a range that spans all columns stands for whole rows.
        if (!range.isValid() || range.left() > 0 || range.right() < lastColumn)
            continue;
        for (int row = std::max(0, range.top()); row <= std::min(range.bottom(), rowCount - 1);
             ++row)
            selected[size_t(row)] = true;
    }
    // Reading the flags from the top gives each row once and in ascending order, however the
    // ranges lie.
    QList<qsizetype> rows;
    for (int row = 0; row < rowCount; ++row) {
        if (selected[size_t(row)])
            rows.append(row);
    }
    return rows;
}

void TrackListView::selectOnly(qsizetype row) {
    // The earlier value is put back at the end instead of true, because makeFileCurrent() and
    // changeRows() call this with the handlers already off. m_currentRow is left to the caller.
    const bool ready = m_listReady;
    m_listReady = false;
    QItemSelectionModel* selection = m_table->selectionModel();
    // A row outside the list clears the selection and the current index as well.
    if (row < 0 || row >= m_model->rowCount()) {
        selection->clear();
    } else {
        const QModelIndex index = m_model->index(int(row), 0);
        selection->setCurrentIndex(index,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_table->scrollTo(index);
    }
    m_listReady = ready;
}

void TrackListView::selectAll() {
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    // Read before selectAll(), after which there is always a selection.
    const bool hadSelection = m_table->selectionModel()->hasSelection();
    m_listReady = false;
    m_table->selectAll();
    // With nothing selected before, the first row becomes the current one.
    if (!hadSelection || !isRow(m_currentRow))
        setCurrent(0);
    m_listReady = true;
    // The handlers were off, so the page is filled once here for the whole selection.
    followSelection();
    Q_EMIT currentRowShown(m_list, m_currentRow);
}

void TrackListView::invertSelection() {
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    m_listReady = false;
    QItemSelection all(m_model->index(0, 0), m_model->index(rows - 1, m_model->columnCount() - 1));
    // One range over the whole table flips every row: with 1 and 3 selected out of five, 0, 2 and
    // 4 are selected afterwards and 0 becomes current.
    m_table->selectionModel()->select(all, QItemSelectionModel::Toggle);
    // The first selected row becomes the current one; none when nothing is left selected.
    const QList<qsizetype> selected = selectedRows();
    setCurrent(selected.isEmpty() ? -1 : selected.first());
    m_listReady = true;
    followSelection();
    Q_EMIT currentRowShown(m_list, m_currentRow);
}

// NoUpdate moves the cursor without touching the selection, which selectAll() and
// invertSelection() have just made. Both call this with the handlers off, so the panel and the
// path box are refreshed here.
void TrackListView::setCurrent(qsizetype row) {
    m_currentRow = row;
    QItemSelectionModel* selection = m_table->selectionModel();
    if (isRow(row))
        selection->setCurrentIndex(m_model->index(int(row), 0), QItemSelectionModel::NoUpdate);
    else
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    showMpeg(m_currentRow);
    showPath(m_currentRow);
}

// An empty path leaves no file current and clears the selection. The page and the MPEG panel are
// not refilled and currentRowShown is not sent, as the handlers are off throughout.
void TrackListView::makeFileCurrent(const QString& path) {
    const qsizetype row = path.isEmpty() ? -1 : m_store.findRowByPath(m_list, path);
    const bool ready = m_listReady;
    m_listReady = false;
    m_currentRow = row;
    selectOnly(row);
    showPath(row);
    focusList();
    m_listReady = ready;
}

void TrackListView::focusList() {
    m_table->setFocus();
}

// Runs a change that renumbers the rows and finds the current file again by its path, since its
// old row may then hold another file. A selection of several rows shrinks to that one file, or to
// nothing when it no longer has a row.
template <typename Change> void TrackListView::changeRows(Change change) {
    const QString path = rowPath(m_currentRow);
    // Saved while the page and m_pagePaths still describe the same files; the refill below does
    // not save anything.
    savePageEdits();
    m_listReady = false;
    change();
    const qsizetype row = path.isEmpty() ? -1 : m_store.findRowByPath(m_list, path);
    m_currentRow = row;
    selectOnly(row);
    if (row < 0)
        m_table->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    m_listReady = true;
    fillPageFromSelection();
    Q_EMIT currentRowShown(m_list, m_currentRow);
}

void TrackListView::showOnly(const std::vector<bool>& shownElements) {
    changeRows([&] { m_model->showOnly(shownElements); });
}

void TrackListView::showAll() {
    // Without a filter nothing is done, so a selection of several rows is not lost.
    if (m_model->isFiltered())
        changeRows([&] { m_model->showAll(); });
}

// Opens a model reset that only endReload() closes, so the two must be called in pairs. The
// store's rows may be replaced in between.
void TrackListView::beginReload() {
    m_listReady = false;
    m_model->beginStoreReset();
}

void TrackListView::endReload() {
    m_model->endStoreReset();
    // The reset cleared the table's current index while the handlers were off, so the field and
    // the path box are set by hand.
    m_currentRow = -1;
    showPath(-1);
    m_listReady = true;
}

void TrackListView::applyDefaultColumns(int listWidth) {
    QHeaderView* header = m_table->horizontalHeader();
    const int count = m_model->columnCount();
    for (int c = 0; c < count; ++c) {
        const int width = defaultColumnWidth(m_list, c, listWidth);
        // A shown column is at least as wide as its title and the sort arrow.
        const int title = header->fontMetrics().horizontalAdvance(shownColumnTitle(m_list, c)) + 24;
        // A width of 0 stays 0, which keeps the column out of sight. Otherwise a width of 60 under
        // a title of 50 grows to 50 + 24 = 74.
        header->resizeSection(c, width > 0 ? std::max(width, title) : 0);
    }
    applyOrder(defaultColumnOrder(m_list));
}

// Places are filled from the left, and each column's place is looked up afresh because earlier
// moves shift it. For the order 2, 1, 0 the header goes from 0 1 2 to 2 0 1 and then to 2 1 0. The
// list must name existing columns.
void TrackListView::applyOrder(const QList<int>& order) {
    QHeaderView* header = m_table->horizontalHeader();
    for (int visual = 0; visual < order.size(); ++visual)
        header->moveSection(header->visualIndex(order[visual]), visual);
}

QList<int> TrackListView::columnOrder() const {
    QHeaderView* header = m_table->horizontalHeader();
    QList<int> order;
    for (int visual = 0; visual < header->count(); ++visual)
        order.append(header->logicalIndex(visual));
    return order;
}

// Widths go by the model's column number, not by place as in columnOrder(); restoreColumns()
// expects the same two forms back.
QList<int> TrackListView::columnWidths() const {
    QHeaderView* header = m_table->horizontalHeader();
    QList<int> widths;
    for (int c = 0; c < header->count(); ++c)
        widths.append(header->sectionSize(c));
    return widths;
}

void TrackListView::restoreColumns(const QList<int>& order, const QList<int>& widths) {
    QHeaderView* header = m_table->horizontalHeader();
    const int count = header->count();
    // An order is taken only when it names every column once; widths as far as given.
    QList<int> sorted = order;
    // Once sorted, a full order reads 0, 1, 2 and so on. The order 2, 0, 1 passes, while 0, 0, 2
    // fails at the second entry and the header keeps its order.
    std::sort(sorted.begin(), sorted.end());
    bool permutation = sorted.size() == count;
    for (int i = 0; permutation && i < count; ++i)
        permutation = sorted[i] == i;
    if (permutation)
        applyOrder(order);
    // A negative width counts as 0, and the remainder keeps the rest below 65536, so 65600 becomes
    // 64. Columns without a given width keep theirs.
    for (int c = 0; c < std::min<int>(count, widths.size()); ++c)
        header->resizeSection(c, std::max(0, widths[c]) % 65536);
}
