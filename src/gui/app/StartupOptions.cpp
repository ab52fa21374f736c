#include "gui/app/StartupOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

StartupOptions StartupOptions::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quorvel Tag Editor"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("Read and write the settings in <file>."),
                                      QStringLiteral("file"));
    parser.addOption(settings);
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("A folder of MP3 files to open."),
                                 QStringLiteral("[folder]"));
    StartupOptions options;
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(settings))
        options.settingsFile = QFileInfo(parser.value(settings)).absoluteFilePath();
    const QStringList rest = parser.positionalArguments();
    if (rest.size() > 1) {
        options.error = QStringLiteral("Only one folder can be opened.");
    } else if (!rest.isEmpty()) {
        QString folder = rest.first();
        // A file given by a desktop launcher opens its folder.
        const QFileInfo info(folder);
        if (info.isFile())
            folder = info.absolutePath();
        options.folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    }
    return options;
}
