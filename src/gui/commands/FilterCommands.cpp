// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/FilterCommands.h"

#include "gui/commands/CommandContext.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/FilterLine.h"
#include "gui/lists/FilterWorker.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"

#include <QAbstractItemModel>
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
        // A text shown changed (a write, a rename): the folded texts are out of date. A
        // change of colours alone changes no text.
        connect(m_context.list(which)->model(), &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                        dropTexts();
                });
    }
    dropTexts();
}

void FilterCommands::dropTexts() {
    m_texts = std::make_shared<FilterTextCache>();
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
        // Nothing to hide: every file of the folder comes back at once.
        m_redo = false;
        for (TrackListView* list : m_context.lists()) {
            const size_t which = size_t(list->list());
            m_workers[which]->cancel();
            m_applied[which] = TrackFilter();
            m_filterShown[which].clear();
            showRows(list);
        }
        showStatus();
        Q_EMIT filtered();
        return;
    }
    // The shown list first, so that its rows come before the other's.
    TrackListView* shown = m_context.shownList();
    for (TrackListView* list :
         {shown, shown == m_context.list(TrackList::Id3v1) ? m_context.list(TrackList::Id3v2)
                                                           : m_context.list(TrackList::Id3v1)}) {
        const size_t which = size_t(list->list());
        const CheckedArray<qsizetype> all = list->model()->allRows();
        // A letter typed at the end of a word only narrows: the rows the filter showed
        // are enough, whatever folder is chosen.
        const std::vector<bool>& before = m_filterShown[which];
        const bool narrowing = qsizetype(before.size()) == m_context.store().elementCount() &&
                               filter.narrows(m_applied[which]);
        CheckedArray<qsizetype> rows;
        if (narrowing) {
            for (qsizetype element : all) {
                if (before[size_t(element)])
                    rows.append(element);
            }
        }
        m_requested[which] = filter;
        m_workers[which]->start(m_context.store(), list->list(), narrowing ? rows : all, filter,
                                m_texts);
    }
}

void FilterCommands::onFinished(TrackList list, const std::vector<bool>& shownElements) {
    if (!m_context.isIdle()) {
        // A batch works on a copy of the store and hands it back with the rows it had.
        m_redo = true;
        return;
    }
    m_applied[size_t(list)] = m_requested[size_t(list)];
    m_filterShown[size_t(list)] = shownElements;
    showRows(m_context.list(list));
    if (list == m_context.shownList()->list())
        showCounts();
    if (!isFiltering())
        Q_EMIT filtered();
}

void FilterCommands::showRows(TrackListView* list) {
    const std::vector<bool>& byFilter = m_filterShown[size_t(list->list())];
    if (byFilter.empty() && m_folderShown.empty()) {
        list->showAll();
        return;
    }
    if (byFilter.empty() || m_folderShown.empty()) {
        list->showOnly(byFilter.empty() ? m_folderShown : byFilter);
        return;
    }
    std::vector<bool> both(byFilter.size(), false);
    if (both.size() == m_folderShown.size()) {
        for (size_t e = 0; e < both.size(); ++e)
            both[e] = byFilter[e] && m_folderShown[e];
    }
    list->showOnly(both);
}

void FilterCommands::setFolderScope(std::vector<bool> shownElements) {
    m_folderShown = std::move(shownElements);
    if (!m_context.isIdle()) {
        // The pane takes no input while work runs; a store handed back applies it.
        m_redo = true;
        return;
    }
    for (TrackListView* list : m_context.lists())
        showRows(list);
    showStatus();
    Q_EMIT filtered();
}

void FilterCommands::showStatus() {
    if (!m_context.isIdle())
        return;
    if (m_context.shownList()->model()->isFiltered())
        showCounts();
    else
        m_context.statusDisplay()->setStatusLine(
            tr("Status: %1 Files").arg(m_context.store().rowCount(TrackList::Id3v1)));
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
    m_filterShown = {};
    m_folderShown.clear();
    dropTexts();
    m_line->clearQuietly();
}

void FilterCommands::storeHandedBack() {
    // A batch, a delete or an undo may have changed any record.
    dropTexts();
    if (std::exchange(m_redo, false))
        apply(m_line->filter());
}
