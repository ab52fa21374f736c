// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/PathDrops.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <algorithm>

PathDrops::PathDrops(QWidget* window, std::function<bool()> accepts)
    : QObject(window), m_accepts(std::move(accepts)) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

QStringList PathDrops::localPaths(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (QFileInfo::exists(path))
            paths.append(path);
    }
    return paths;
}

namespace {
// Whether a drag carries a local path, told without touching the disk: it is asked on
// every move of the mouse, and a path on a share that does not answer would stall it.
// The drop itself checks that the paths are there.
bool hasLocalUrl(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}
} // namespace

bool PathDrops::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (m_accepts() && hasLocalUrl(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList paths = localPaths(drop->mimeData());
        if (!m_accepts() || paths.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        Q_EMIT dropped(paths);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
