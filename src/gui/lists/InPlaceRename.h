#pragma once

#include "core/tags/TrackStore.h"

#include <QObject>

class TrackListView;

// Renaming a file by editing its name in a list: a slow second click on the name of the
// current row, or F2 with one row selected, opens the editor; Enter asks for the rename
// (renameRequested), Esc cancels. The list itself is not changed here: it shows the new
// name once the file has it.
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
    TrackListView* m_list;
};
