// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/StartupOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QList<QCommandLineOption> StartupOptions::commandLineOptions() {
    return {QCommandLineOption(
        QStringLiteral("settings"),
        QCoreApplication::translate("StartupOptions", "Read and write the settings in <file>."),
        QStringLiteral("file"))};
}

QString StartupOptions::argumentsSyntax() {
    return QStringLiteral("[folder | file...]");
}

QString StartupOptions::argumentsDescription() {
    return QCoreApplication::translate("StartupOptions",
                                       "A folder of MP3 files to open, or files of one folder: "
                                       "their folder opens with the first file current.");
}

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
    for (const QString& given : parser.positionalArguments()) {
        const QFileInfo info(given);
        const QString folder =
            QDir::cleanPath(info.isFile() ? info.absolutePath() : info.absoluteFilePath());
        if (!options.folder.isEmpty() && folder != options.folder) {
            options.error =
                QCoreApplication::translate("StartupOptions", "Only one folder can be opened.");
            return options;
        }
        options.folder = folder;
        if (info.isFile() && options.currentFile.isEmpty())
            options.currentFile = QDir::cleanPath(info.absoluteFilePath());
    }
    return options;
}
