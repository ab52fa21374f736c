#include "cli/CliSettings.h"

#include "core/naming/DirFormatParse.h"
#include "core/naming/FormatParse.h"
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
        if (parser.Parse())
            return parser.m_parsed;
    }
    Parser parser(fallback, notifier);
    parser.Parse();
    return parser.m_parsed;
}

PageFieldSet fieldSetOf(const TagFieldFlags& flags) {
    PageFieldSet set;
    set.set(PageField::Title, flags.bTitle)
        .set(PageField::Artist, flags.bArtist)
        .set(PageField::Album, flags.bAlbum)
        .set(PageField::Year, flags.bYear)
        .set(PageField::Comment, flags.bComment)
        .set(PageField::Genre, flags.bGenre)
        .set(PageField::Track, flags.bTrack);
    return set;
}

} // namespace

CliSettings loadCliSettings(const QString& path, INotifier& notifier) {
    AppSettings stored;
    stored.load(resolveSettingsPath(path));
    CliSettings settings;
    settings.fileFormat = chosenFormat<CFormatParse, CParsedFormat>(stored.m_fileFormats.strCurrent,
                                                                    kDefaultFileFormat, notifier);
    settings.dirFormat = chosenFormat<CDirFormatParse, CParsedDirFormat>(
        stored.m_dirFormats.strCurrent, kDefaultDirFormat, notifier);
    settings.useFileFormat = stored.m_fileFormats.bUse;
    settings.useDirFormat = stored.m_dirFormats.bUse;
    settings.caseLists = stored.m_caseWords;
    settings.renameOptions = stored.m_rename;
    settings.copyFields = fieldSetOf(stored.m_copyFields);
    return settings;
}
