// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Receives what the window asks the desktop to open, once set as the handler of a scheme
// (QDesktopServices::setUrlHandler(scheme, &opened, "open")).
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url);
};
