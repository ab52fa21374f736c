// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/filter/TrackFilter.h"

#include <QObject>
#include <array>
#include <memory>
#include <vector>

class FilterLine;
class FilterTextCache;
class FilterWorker;
class ICommandContext;
class TrackListView;
class QAction;
class QWidget;

// The filter over the lists: Ctrl+F goes to the filter line, and each change of its text
// filters both lists (each by its own columns) off the window's thread, the newer text
// cancelling the older. A malformed text filters nothing. The status line says how many
// files the shown list shows. A load empties the filter; a result that arrives while a
// batch runs is made again once the batch has handed its store back.
//
// The folder pane narrows the rows too: a list shows the files that both the filter and
// the chosen folder show. Each is kept by file, so that a change of either combines the
// two without filtering again.
class FilterCommands : public QObject {
    Q_OBJECT
public:
    FilterCommands(ICommandContext& context, FilterLine* line, QWidget* window,
                   QObject* parent = nullptr);
    ~FilterCommands() override;

    QAction* focusAction() const { return m_focusAction; }
    // Whether a filtering is still running for either list.
    bool isFiltering() const;

    // Before a load empties the store: the filter and the line are cleared.
    void dropFilter();
    // After a batch or a delete handed its store back.
    void storeHandedBack();
    // The status line for the shown list, when a filter hides files.
    void showCounts();
    // The files the folder pane shows, by element; empty for every file.
    void setFolderScope(std::vector<bool> shownElements);

Q_SIGNALS:
    // The rows of both lists follow the newest filter text.
    void filtered();

private:
    void apply(const TrackFilter& filter);
    void onFinished(TrackList list, const std::vector<bool>& shownElements);
    // Shows in the list the files both the filter and the folder show.
    void showRows(TrackListView* list);
    // The status line after the rows changed: the counts, or every file.
    void showStatus();
    // The records changed: the folded texts of the filter must be made again.
    void dropTexts();

    ICommandContext& m_context;
    FilterLine* m_line;
    QAction* m_focusAction;
    std::array<FilterWorker*, 2> m_workers{};
    bool m_redo = false; // a result was dropped while the window was busy
    // By list: the filter whose rows the list shows, and the one being made.
    std::array<TrackFilter, 2> m_applied;
    std::array<TrackFilter, 2> m_requested;
    // By list and element: the files the applied filter shows; empty while it hides none.
    std::array<std::vector<bool>, 2> m_filterShown;
    std::vector<bool> m_folderShown; // by element; empty while the folder hides none
    std::shared_ptr<FilterTextCache> m_texts;
};

// "Status: 12 of 10,543 Files shown".
QString filterCountText(qsizetype shown, qsizetype total);
