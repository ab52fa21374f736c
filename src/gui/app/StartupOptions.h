// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

// What the command line asks of the window:
// `quorvel [--settings FILE] [--journal FOLDER] [FOLDER | FILE...]`.
// A desktop's "Open With" passes a folder or the chosen files (`%F`): files open their
// folder with the first of them current. Of several folders the first opens, and the
// window says which were left out (OpenRequest).
struct StartupOptions {
    QString settingsFile;  // empty: the usual place
    QString journalFolder; // the undo journal's folder; empty: the usual place
    QString folder;        // empty: none; otherwise loaded at start
    QString currentFile;   // empty: none; otherwise made current once the folder is loaded
    QStringList leftOut;   // further folders named, not opened
    QString error;         // set when the command line could not be read

    static StartupOptions parse(const QStringList& arguments);

    // The command line's options besides --help and --version, and its arguments: what
    // --help shows, and what the manual page is made from.
    static QList<QCommandLineOption> commandLineOptions();
    static QString argumentsSyntax();
    static QString argumentsDescription();
};
