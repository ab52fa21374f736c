// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/Settings.h"
#include "core/tags/TagField.h"
#include "core/tags/TrackStore.h"

#include <QWidget>

class MpegInfoPanel;
class QItemSelection;
class QLineEdit;
class QModelIndex;
class TagPage;
class TrackListModel;
class TrackTableView;

// One of the two lists over the loaded files (the ID3v1.1 or the ID3v2.x fields) with
// the path box below it. It keeps the current row, fills its edit page from the selection
// (one file, or what several share) and the MPEG panel from the current row, asks for
// the page's edits to be saved to the files it showed before it shows others, and sorts
// by a header click.
class TrackListView : public QWidget {
    Q_OBJECT
public:
    TrackListView(TrackStore& store, TrackList list, MpegInfoPanel* mpegInfo,
                  QWidget* parent = nullptr);

    // The rows' colours from the list's settings, drawn for the list's palette (and drawn
    // again when the palette changes).
    void setColours(const ListColors& colours);

    // The page this list fills.
    void setPage(TagPage* page) { m_page = page; }

    TrackList list() const { return m_list; }
    TrackListModel* model() const { return m_model; }
    TrackTableView* table() const { return m_table; }
    QLineEdit* pathBox() const { return m_pathBox; }

    // Clear while the view changes its own selection, so that no page is filled or saved.
    bool m_listReady = true;
    bool m_sortAscending = true;
    int m_sortColumn = -1;
    qsizetype m_currentRow = -1;

    // Shows the selected files in the edit page (the current row when at most one is
    // selected) and the current row in the MPEG panel; forgets the page's edits.
    void fillPageFromSelection();
    // Asks for the page's edits, if any, to be written to the files it shows.
    void savePageEdits();
    // Repaints a row whose records were read again from its file.
    void refreshRow(qsizetype row);
    QString rowPath(qsizetype row) const;

    // The header click: a new column sorts ascending, the same column again reverses.
    // The selected files stay selected and the current file current.
    void sortByColumn(int column);
    // Sorts with the kept column and direction (after a load).
    void sortRows();
    void resetSort();

    // The selected rows in list order.
    QList<qsizetype> selectedRows() const;
    // Makes one row the only selected and current row, scrolled into view; -1 selects
    // nothing. Neither fills nor saves the page.
    void selectOnly(qsizetype row);
    // Select All and Invert Selection; each leaves a current row (the first row, or the
    // first selected one) and shows the selection in the page.
    void selectAll();
    void invertSelection();
    // Makes the file at this path the current and only selected row (none when the path
    // is empty or not listed), shows its path and gives the list the focus; neither fills
    // nor saves the page (a tab change carries the current file over, a sort keeps it).
    void makeFileCurrent(const QString& path);
    void focusList();

    // A filter's rows (TrackListModel::showOnly): only the files whose element flag is set
    // are rows, or every file again. The page's edits go to their files first; the
    // current file stays the current and only selected one when it is still shown, and the
    // page shows it. Neither takes the focus from the filter line.
    void showOnly(const std::vector<bool>& shownElements);
    void showAll();

    // Around a load: the rows vanish, then come back from the refilled store.
    void beginReload();
    void endReload();

    // Column widths by the rules for a list of this width, then the default order with
    // "Status" second.
    void applyDefaultColumns(int listWidth);
    // The display order (logical column at each position) and the widths by column.
    QList<int> columnOrder() const;
    QList<int> columnWidths() const;
    // A saved order is taken only when it names every column once; widths are set as far
    // as they are given.
    void restoreColumns(const QList<int>& order, const QList<int>& widths);

Q_SIGNALS:
    // The page was edited and is about to show other files (or none): write its edits to
    // the files it showed.
    void saveEditedFiles(TrackList list, const QStringList& paths);
    // The current row changed (after the page was filled).
    void currentRowShown(TrackList list, qsizetype row);

protected:
    void changeEvent(QEvent* event) override;

private:
    bool isRow(qsizetype row) const { return row >= 0 && row < m_store.rowCount(m_list); }
    // The row's texts for the page; all empty for no row.
    TagFieldTexts rowTexts(qsizetype row) const;
    // Makes a row current without changing the selection; -1 for none.
    void setCurrent(qsizetype row);
    void showPath(qsizetype row);
    void showMpeg(qsizetype row);
    void applyOrder(const QList<int>& order);
    void onCurrentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    // Runs a change of the rows and keeps the current file current when it is still a row.
    template <typename Change> void changeRows(Change change);
    // The rows the page should show now: the selection when it holds several, else the
    // current row.
    QList<qsizetype> pageRows() const;
    // Saves the page's edits and shows the files of pageRows() when they are not the ones
    // shown already.
    void followSelection();

    TrackStore& m_store;
    TrackList m_list;
    MpegInfoPanel* m_mpegInfo;
    TagPage* m_page = nullptr;
    QStringList m_pagePaths; // the files the page shows
    ListColors m_colours;
    TrackListModel* m_model;
    TrackTableView* m_table;
    QLineEdit* m_pathBox;
};
