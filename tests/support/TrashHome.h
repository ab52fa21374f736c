// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points the desktop trash at a temporary home for the life of the object, so that
// tests never fill the real user's trash.
class TrashHome {
public:
    TrashHome();
    ~TrashHome();
    TrashHome(const TrashHome&) = delete;
    TrashHome& operator=(const TrashHome&) = delete;

    // Where a trashed file's content goes.
    QString filesDir() const;
    // The root of a folder tree on the same file system as the trash.
    QString workDir() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome, m_oldDataHome;
    bool m_hadDataHome;
};
