#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the window: `quorvel [--settings FILE] [FOLDER]`.
struct StartupOptions {
    QString settingsFile; // empty: the usual place
    QString folder;       // empty: none; otherwise loaded at start
    QString error;        // set when the command line could not be read

    static StartupOptions parse(const QStringList& arguments);
};
