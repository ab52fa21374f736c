// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/FilterCommands.h"

#include "gui/commands/CommandContext.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/FilterLine.h"
#include "gui/lists/FilterWorker.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"

#include <QAction>
#include <QLocale>
#include <QWidget>

QString filterCountText(qsizetype shown, qsizetype total) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return FilterCommands::tr("Status: %1 of %2 Files shown")
        .arg(english.toString(qlonglong(shown)), english.toString(qlonglong(total)));
}

FilterCommands::FilterCommands(ICommandContext& context, FilterLine* line, QWidget* window,
                               QObject* parent)
    : QObject(parent), m_context(context), m_line(line),
      m_focusAction(new QAction(tr("Filter"), window)) {
    m_focusAction->setObjectName(QStringLiteral("filterAction"));
    m_focusAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    m_focusAction->setShortcutContext(Qt::WindowShortcut);
    window->addAction(m_focusAction);
    connect(m_focusAction, &QAction::triggered, m_line, &FilterLine::focusLine);
    connect(m_line, &FilterLine::filterChanged, this, &FilterCommands::apply);
    for (TrackList which : {TrackList::Id3v1, TrackList::Id3v2}) {
        auto* worker = new FilterWorker(this);
        m_workers[size_t(which)] = worker;
        connect(worker, &FilterWorker::finished, this,
                [this, which](const std::vector<bool>& shown) { onFinished(which, shown); });
    }
}

FilterCommands::~FilterCommands() = default;

bool FilterCommands::isFiltering() const {
    return m_workers[0]->isBusy() || m_workers[1]->isBusy();
}

void FilterCommands::apply(const TrackFilter& filter) {
    if (!m_context.isIdle()) {
        // A batch works on a copy of the store and hands it back with the rows it had.
        m_redo = true;
        return;
    }
    if (filter.showsEverything()) {
        // Nothing to hide: every file comes back at once.
        m_redo = false;
        for (TrackListView* list : m_context.lists()) {
            m_workers[size_t(list->list())]->cancel();
            m_applied[size_t(list->list())] = TrackFilter();
            list->showAll();
        }
        if (m_context.isIdle())
            m_context.statusDisplay()->setStatusLine(
                tr("Status: %1 Files").arg(m_context.store().rowCount(TrackList::Id3v1)));
        Q_EMIT filtered();
        return;
    }
    // The shown list first, so that its rows come before the other's.
    TrackListView* shown = m_context.shownList();
    for (TrackListView* list :
         {shown, shown == m_context.list(TrackList::Id3v1) ? m_context.list(TrackList::Id3v2)
                                                           : m_context.list(TrackList::Id3v1)}) {
        const size_t which = size_t(list->list());
        // A letter typed at the end of a word only narrows: the shown rows are enough.
        const bool narrowing = list->model()->isFiltered() && filter.narrows(m_applied[which]);
        m_requested[which] = filter;
        m_workers[which]->start(m_context.store(), list->list(),
                                narrowing ? m_context.store().rowOrder(list->list())
                                          : list->model()->allRows(),
                                filter);
    }
}

void FilterCommands::onFinished(TrackList list, const std::vector<bool>& shownElements) {
    if (!m_context.isIdle()) {
        // A batch works on a copy of the store and hands it back with the rows it had.
        m_redo = true;
        return;
    }
    m_applied[size_t(list)] = m_requested[size_t(list)];
    m_context.list(list)->showOnly(shownElements);
    if (list == m_context.shownList()->list())
        showCounts();
    if (!isFiltering())
        Q_EMIT filtered();
}

void FilterCommands::showCounts() {
    TrackListView* list = m_context.shownList();
    if (!list->model()->isFiltered())
        return;
    m_context.statusDisplay()->setStatusLine(
        filterCountText(list->model()->rowCount(), list->model()->allRows().size()));
}

void FilterCommands::dropFilter() {
    m_redo = false;
    for (FilterWorker* worker : m_workers)
        worker->cancel();
    for (TrackListView* list : m_context.lists())
        list->model()->dropFilter();
    m_applied = {};
    m_line->clearQuietly();
}

void FilterCommands::storeHandedBack() {
    if (std::exchange(m_redo, false))
        apply(m_line->filter());
}
