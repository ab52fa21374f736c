/*
 * Splits a directory format into a root and the folder levels below it. Parse() resets m_parsed,
 * evens out the slashes and takes off a fixed root, then gives the rest to parseLevels(). Plain
 * parts become literal levels there, and parts holding a bracket go through a CFormatParse that
 * shares this notifier, so a bad level is reported by that parser.
 */
#include "core/naming/DirFormatParse.h"

#include "core/naming/FormatParse.h"
#include "core/naming/NamingMessages.h"
#include "core/naming/PathText.h"
#include "core/naming/TagPlaceholders.h"

#include <QDir>
#include <QRegularExpression>

namespace {

const QChar kSlash = QLatin1Char('/');

QString withOneTrailingSlash(const QString& text) {
    return withoutTrailingSlashes(text) + kSlash;
}

bool startsFixedRoot(const QString& fixedText) {
    return fixedText.startsWith(kSlash) || fixedText.startsWith(QLatin1String("~/"));
}

// The leading folder path of the fixed text as written ("/music/", "~/Music/"), or empty
// when the chain starts at the file's own folder.
QString rootTextOf(const QString& fixedText) {
    if (!startsFixedRoot(fixedText))
        return {};
    // Cutting after the last slash leaves a partial name to the first level: "/music/x<Artist>/"
    // gives the root "/music/" and leaves "x<Artist>/".
    return fixedText.left(fixedText.lastIndexOf(kSlash) + 1);
}

QString absoluteRoot(const QString& rootText) {
    QString root = rootText;
    if (root.startsWith(QLatin1Char('~')))
        root = QDir::homePath() + kSlash + root.mid(2);
    // Joining the home path and the rest can double a slash, for instance when the home path is
    // "/".
    static const QRegularExpression kSlashRuns(QStringLiteral("/{2,}"));
    root.replace(kSlashRuns, QStringLiteral("/"));
    return withOneTrailingSlash(root);
}

} // namespace

CDirFormatParse::CDirFormatParse(QString format, INotifier& notifier)
    : m_strFormat(std::move(format)), m_notifier(notifier) {}

int CDirFormatParse::IsValidRoot(const QString& fixedText) const {
    for (QChar c : kIllegalRootChars) {
        if (fixedText.contains(c)) {
            m_notifier.message(kMsgIllegalRootChars);
            return 0;
        }
    }
    return 1;
}

int CDirFormatParse::Parse() {
    m_parsed.m_lstLevels.clear();
    m_parsed.m_strRoot = kCurrentFolderRoot;

    QString text = m_strFormat;
    text.replace(QLatin1Char('\\'), kSlash);
    // An empty format succeeds, with the current folder as root and no levels.
    if (text.isEmpty())
        return 1;
    // Must come before the root is cut: "/music" would otherwise give the root "/" and a level
    // "music" instead of the root "/music/".
    text = withOneTrailingSlash(text);
    text.remove(kCurrentFolderRoot);

    const qsizetype firstTag = text.indexOf(QLatin1Char('<'));
    const QString fixedText = firstTag < 0 ? text : text.left(firstTag);
    if (!IsValidRoot(fixedText))
        return 0;

    const QString rootText = rootTextOf(fixedText);
    if (!rootText.isEmpty())
        m_parsed.m_strRoot = absoluteRoot(rootText);
    return parseLevels(text.mid(rootText.size()));
}

int CDirFormatParse::parseLevels(const QString& levels) {
    const QStringList parts = levels.split(kSlash, Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        CParsedFormat level;
        // A lone ">" also goes to the parser, which rejects it, so it cannot end up in a literal
        // name.
        if (!part.contains(QLatin1Char('<')) && !part.contains(QLatin1Char('>'))) {
            level.m_strLiteral = part;
        } else {
            CFormatParse parser(part, m_notifier);
            if (!parser.Parse()) {
                m_parsed.m_lstLevels.clear();
                return 0;
            }
            level = parser.m_parsed;
        }
        m_parsed.m_lstLevels.append(level);
    }
    return 1;
}
