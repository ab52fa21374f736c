// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QMimeData;
class QWidget;

// Folders and files dropped on a window (from a file manager): the window is offered the
// local paths. A drag is refused while `accepts` says no (long work runs) and when it
// carries no local path.
class PathDrops : public QObject {
    Q_OBJECT
public:
    PathDrops(QWidget* window, std::function<bool()> accepts);

    // The existing local files and folders that drag data names, in its order.
    static QStringList localPaths(const QMimeData* data);

Q_SIGNALS:
    void dropped(const QStringList& paths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> m_accepts;
};
