// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/StartupOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QList<QCommandLineOption> StartupOptions::commandLineOptions() {
    return {QCommandLineOption(QStringLiteral("settings"),
                               QStringLiteral("Read and write the settings in <file>."),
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
    return QStringLiteral("A folder of MP3 files to open, or files of one folder: their folder "
                          "opens with the first file current.");
}

StartupOptions StartupOptions::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quorvel Tag Editor"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(commandLineOptions());
    parser.addPositionalArgument(QStringLiteral("folder"), argumentsDescription(),
                                 argumentsSyntax());
    StartupOptions options;
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(QStringLiteral("settings")))
        options.settingsFile =
            QFileInfo(parser.value(QStringLiteral("settings"))).absoluteFilePath();
    if (parser.isSet(QStringLiteral("journal"))) {
        const QString journal = parser.value(QStringLiteral("journal"));
        if (journal.isEmpty()) {
            options.error =
                QCoreApplication::translate("StartupOptions", "--journal takes a folder.");
            return options;
        }
        options.journalFolder = QDir::cleanPath(QFileInfo(journal).absoluteFilePath());
    }
    for (const QString& given : parser.positionalArguments()) {
        const QFileInfo info(given);
        const QString folder =
            QDir::cleanPath(info.isFile() ? info.absolutePath() : info.absoluteFilePath());
        if (!options.folder.isEmpty() && folder != options.folder) {
            options.error = QStringLiteral("Only one folder can be opened.");
            return options;
        }
        options.folder = folder;
        if (info.isFile() && options.currentFile.isEmpty())
            options.currentFile = QDir::cleanPath(info.absoluteFilePath());
    }
    return options;
}
