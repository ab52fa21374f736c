// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QTemporaryDir>

// Points HOME and every XDG folder at `home`, so that what a benchmark runs (the window,
// quorvel-cli and the children it starts) finds its settings and undo journal there and
// never reaches the user's. Call it first in main, before Qt reads any of them and before
// any child is started; false when the folder could not be made.
inline bool useHomeOfItsOwn(const QTemporaryDir& home) {
    if (!home.isValid())
        return false;
    const QByteArray path = QFile::encodeName(home.path());
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                 "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, path);
    return true;
}
