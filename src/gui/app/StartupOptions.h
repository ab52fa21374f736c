// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

// What the command line asks of the window:
// `quorvel [--settings FILE] [--journal FOLDER] [FOLDER | FILE...]`.
// A desktop's "Open With" passes a folder or the chosen files (`%F`): files open their
// folder, which they must share, with the first of them current.
struct StartupOptions {
    QString settingsFile;  // empty: the usual place
    QString journalFolder; // the undo journal's folder; empty: the usual place
    QString folder;        // empty: none; otherwise loaded at start
    QString currentFile;   // empty: none; otherwise made current once the folder is loaded
    QString error;         // set when the command line could not be read

    static StartupOptions parse(const QStringList& arguments);

    // The command line's options besides --help and --version, and its arguments: what
    // --help shows, and what the manual page is made from.
    static QList<QCommandLineOption> commandLineOptions();
    static QString argumentsSyntax();
    static QString argumentsDescription();
};
