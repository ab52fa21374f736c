// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lists/TrackTableView.h"

#include "gui/lists/TrackListModel.h"

#include <QApplication>
#include <QHeaderView>

TrackTableView::TrackTableView(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next control instead of walking its cells.
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setSectionsClickable(true);
}

void TrackTableView::keyboardSearch(const QString& search) {
    auto* tracks = qobject_cast<TrackListModel*>(model());
    if (!tracks || search.isEmpty())
        return;
    // Letters typed in quick succession extend the search; a pause starts a new one.
    const bool continued = m_sinceLastKey.isValid() &&
                           m_sinceLastKey.elapsed() < QApplication::keyboardInputInterval();
    m_sinceLastKey.start();
    m_typed = continued ? m_typed + search : search;
    const qsizetype current = currentIndex().isValid() ? currentIndex().row() : -1;
    // A new search looks after the current row; a continued one may stay on it.
    const qsizetype start = continued ? std::max<qsizetype>(current, 0) : current + 1;
    const qsizetype row = tracks->findNamePrefix(m_typed, start);
    if (row < 0)
        return;
    const QModelIndex target = tracks->index(int(row), 0);
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
    scrollTo(target);
}
