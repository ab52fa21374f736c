// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliSettings.h"

#include "core/naming/DirectoryFormatParser.h"
#include "core/naming/FilenameFormatParser.h"
#include "core/settings/SettingsLocation.h"

#include <QCoreApplication>

namespace {

// Reads the settings file and hands the commands the values they start from, with both naming
// formats already parsed. Each of the three loaders reads the file afresh, so they share no state
// and can be called in any order. loadCliSettings sends the stored formats through chosenFormat,
// which falls back to the two formats here, and takes over the other fields as stored. The other
// two loaders return one value and parse no format.
const QString kDefaultFileFormat = QStringLiteral("<Artist> - <Title>");
const QString kDefaultDirFormat = QStringLiteral("<Current Folder>/<Artist>/<Album>/");

// The chosen format, or the default when it is empty or does not parse (after saying why),
// as the main window takes it at start. `what` names the format in the message.
template <typename Parser, typename Parsed>
Parsed chosenFormat(const QString& stored, const QString& fallback, const QString& what,
                    INotifier& notifier) {
    // The parsers get a silent notifier so that a bad format produces the single message composed
    // below, which also says which format failed and what replaces it.
    SilentNotifier silent;
    // An empty format counts as none chosen and takes the fallback without a message.
    if (!stored.isEmpty()) {
        Parser parser(stored, silent);
        if (parser.parse())
            return parser.m_parsed;
        notifier.message(QCoreApplication::translate(
                             "CliSettings", "Invalid Format: %1 (in the chosen %2 format '%3' of "
                                            "the settings file; '%4' is used instead)")
                             .arg(parser.failureReason(), what, stored, fallback));
    }
    // The result of this parse is not checked, so a fallback must be a format its parser accepts.
    // Keep that in mind when changing the defaults above.
    Parser parser(fallback, silent);
    parser.parse();
    return parser.m_parsed;
}

} // namespace

CliSettings loadCliSettings(const QString& path, INotifier& notifier) {
    AppSettings stored;
    stored.load(resolveSettingsPath(path));
    CliSettings settings;
    settings.fileFormat = chosenFormat<FilenameFormatParser, FilenameFormat>(
        stored.m_fileFormats.current, kDefaultFileFormat,
        QCoreApplication::translate("CliSettings", "filename"), notifier);
    settings.dirFormat = chosenFormat<DirectoryFormatParser, DirectoryFormat>(
        stored.m_dirFormats.current, kDefaultDirFormat,
        QCoreApplication::translate("CliSettings", "directory"), notifier);
    settings.useFileFormat = stored.m_fileFormats.inUse;
    settings.useDirFormat = stored.m_dirFormats.inUse;
    settings.caseLists = stored.m_caseWords;
    settings.renameOptions = stored.m_rename;
    settings.copyFields = stored.m_copyFields;
    settings.v1CodePage = stored.m_v1CodePage;
    return settings;
}

QString storedV1CodePage(const QString& path) {
    AppSettings stored;
    stored.load(resolveSettingsPath(path));
    return stored.m_v1CodePage;
}

int storedReadsInFlight(const QString& path) {
    AppSettings stored;
    stored.load(resolveSettingsPath(path));
    return stored.m_readsInFlight;
}
