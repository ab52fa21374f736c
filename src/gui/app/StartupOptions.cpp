// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/StartupOptions.h"

#include "gui/app/OpenRequest.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Declares the command line and turns the arguments into StartupOptions. The option names declared
// here are the ones parse looks up again by string, so both places must change together. The
// positional paths go through OpenRequest::of, which settles the folder, the current file and the
// folders left out.
QList<QCommandLineOption> StartupOptions::commandLineOptions() {
    return {QCommandLineOption(QStringLiteral("settings"),
                               QCoreApplication::translate(
                                   "StartupOptions", "Read and write the settings in <file>."),
                               QStringLiteral("file")),
            QCommandLineOption(
                QStringLiteral("journal"),
                QCoreApplication::translate("StartupOptions",
                                            "Record the batches in, and undo them from, the undo "
                                            "journal in <folder> instead of the usual one."),
                QStringLiteral("folder"))};
}

QString StartupOptions::argumentsSyntax() {
    return QStringLiteral("[folder | file...]");
}

QString StartupOptions::argumentsDescription() {
    return QCoreApplication::translate("StartupOptions",
                                       "A folder of MP3 files to open, or files of one folder: "
                                       "their folder opens with the first file current. Of "
                                       "several folders the first opens.");
}

// Problems come back in `error` with the remaining fields unfilled, so the caller has to check it
// before using the others.
StartupOptions StartupOptions::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("StartupOptions", "Quorvel Tag Editor"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(commandLineOptions());
    parser.addPositionalArgument(QStringLiteral("folder"), argumentsDescription(),
                                 argumentsSyntax());
    StartupOptions options;
    // Unlike process(), parse() does not exit on a bad argument, nor does it act on --help and
    // --version, which is why both are handled below.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    // showHelp and showVersion end the program, so nothing after them runs.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    // Made absolute against the current folder now, so a later change of that folder does not
    // redirect the settings.
    if (parser.isSet(QStringLiteral("settings")))
        options.settingsFile =
            QFileInfo(parser.value(QStringLiteral("settings"))).absoluteFilePath();
    if (parser.isSet(QStringLiteral("journal"))) {
        const QString journal = parser.value(QStringLiteral("journal"));
        // "--journal=" parses without error but yields an empty value, so it is caught here before
        // a path is built from it.
        if (journal.isEmpty()) {
            options.error =
                QCoreApplication::translate("StartupOptions", "--journal takes a folder.");
            return options;
        }
        options.journalFolder = QDir::cleanPath(QFileInfo(journal).absoluteFilePath());
    }
    // Without positional arguments the request stays empty, and so do these three fields.
    const OpenRequest request = OpenRequest::of(parser.positionalArguments());
    options.folder = request.folder;
    options.currentFile = request.currentFile;
    options.leftOut = request.leftOut;
    return options;
}
