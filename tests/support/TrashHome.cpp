// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TrashHome.h"

#include <QDir>

// Saves HOME and XDG_DATA_HOME before pointing both into the temporary directory; the destructor
// puts them back.
TrashHome::TrashHome()
    : m_oldHome(qgetenv("HOME")), m_oldDataHome(qgetenv("XDG_DATA_HOME")),
      m_hadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
    qputenv("HOME", m_dir.path().toUtf8());
    qputenv("XDG_DATA_HOME", (m_dir.path() + QStringLiteral("/share")).toUtf8());
    QDir().mkpath(workDir());
}

TrashHome::~TrashHome() {
    qputenv("HOME", m_oldHome);
    // qgetenv gives an empty array for unset and empty alike, so only the flag tells them apart.
    if (m_hadDataHome)
        qputenv("XDG_DATA_HOME", m_oldDataHome);
    else
        qunsetenv("XDG_DATA_HOME");
}

// Must keep the "/share" that the constructor puts in XDG_DATA_HOME.
QString TrashHome::filesDir() const {
    return m_dir.path() + QStringLiteral("/share/Trash/files");
}

QString TrashHome::workDir() const {
    return m_dir.path() + QStringLiteral("/music");
}
