// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackStore.h"

#include <QObject>
#include <QTimer>

class TrackListView;

// Renaming a file by editing its name in a list: a slow second click on the name of the
// current row (never a single click, which may only give the list the focus), or F2 with one row
// selected, opens the editor; Enter asks for the rename (renameRequested), Esc cancels. The list
// itself is not changed here: it shows the new name once the file has it. A click on a row of a
// larger selection only selects it, as in any list, and a double click plays the file instead.
class InPlaceRename : public QObject {
    Q_OBJECT
public:
    explicit InPlaceRename(TrackListView* list);

    // Opens the editor on the current row's name; false when there is no current row.
    bool start();

Q_SIGNALS:
    void renameRequested(TrackListView* list, qsizetype row, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterKey(QEvent* event);
    void filterMouse(QEvent* event);

    TrackListView* m_list;
    QObject* m_viewport = nullptr;
    // The row whose name was pressed while it was the only one selected; -1 otherwise.
    int m_pressedRow = -1;
    // The row of the last plain click on a name while the list kept the focus; -1 when
    // there was none since.
    int m_clickedRow = -1;
    // Waits out a double click before a second click opens the editor.
    QTimer m_slowClick;
};
