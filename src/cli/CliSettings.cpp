#include "cli/CliSettings.h"

#include "core/naming/DirectoryFormatParser.h"
#include "core/naming/FilenameFormatParser.h"
#include "core/settings/SettingsLocation.h"

namespace {

const QString kDefaultFileFormat = QStringLiteral("<Artist> - <Title>");
const QString kDefaultDirFormat = QStringLiteral("<Current Folder>/<Artist>/<Album>/");

// The chosen format, or the default when it is empty or does not parse (after the
// parser's messages), as the main window takes it at start.
template <typename Parser, typename Parsed>
Parsed chosenFormat(const QString& stored, const QString& fallback, INotifier& notifier) {
    if (!stored.isEmpty()) {
        Parser parser(stored, notifier);
        if (parser.parse())
            return parser.m_parsed;
    }
    Parser parser(fallback, notifier);
    parser.parse();
    return parser.m_parsed;
}

} // namespace

CliSettings loadCliSettings(const QString& path, INotifier& notifier) {
    AppSettings stored;
    stored.load(resolveSettingsPath(path));
    CliSettings settings;
    settings.fileFormat = chosenFormat<FilenameFormatParser, FilenameFormat>(
        stored.m_fileFormats.current, kDefaultFileFormat, notifier);
    settings.dirFormat = chosenFormat<DirectoryFormatParser, DirectoryFormat>(
        stored.m_dirFormats.current, kDefaultDirFormat, notifier);
    settings.useFileFormat = stored.m_fileFormats.inUse;
    settings.useDirFormat = stored.m_dirFormats.inUse;
    settings.caseLists = stored.m_caseWords;
    settings.renameOptions = stored.m_rename;
    settings.copyFields = stored.m_copyFields;
    return settings;
}
