// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/DirectoryFormatParser.h"

#include "core/naming/FilenameFormatParser.h"
#include "core/naming/NamingMessages.h"
#include "core/naming/PathText.h"
#include "core/naming/TagPlaceholders.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Turns the text of a directory format into a root and a list of levels. parse() evens out the
// slashes, drops the current-folder placeholder, checks the text before the first remaining "<"
// and takes a fixed root from it. The rest goes to parseLevels(), which runs a
// FilenameFormatParser on the parts that hold a bracket. Both write to m_parsed and
// m_failureReason, so the object holds the outcome of its latest parse().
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
    // Cutting after the last slash leaves a name that runs into a placeholder to the levels:
    // "/music/CD <Artist>/" has the fixed text "/music/CD ", so the root is "/music/" and the
    // first level "CD <Artist>".
    return fixedText.left(fixedText.lastIndexOf(kSlash) + 1);
}

QString absoluteRoot(const QString& rootText) {
    QString root = rootText;
    // startsFixedRoot() lets a "~" through only as "~/", so mid(2) drops exactly those two
    // characters.
    if (root.startsWith(QLatin1Char('~')))
        root = QDir::homePath() + kSlash + root.mid(2);
    static const QRegularExpression kSlashRuns(QStringLiteral("/{2,}"));
    // A home folder of "/" would otherwise turn "~/Music/" into "//Music/".
    root.replace(kSlashRuns, QStringLiteral("/"));
    return withOneTrailingSlash(root);
}

} // namespace

DirectoryFormatParser::DirectoryFormatParser(QString format, INotifier& notifier)
    : m_format(std::move(format)), m_notifier(notifier) {}

int DirectoryFormatParser::isValidRoot(const QString& fixedText) const {
    for (QChar c : kIllegalRootChars) {
        if (fixedText.contains(c)) {
            m_notifier.message(illegalRootCharsMessage());
            return 0;
        }
    }
    return 1;
}

int DirectoryFormatParser::parse() {
    m_parsed.m_levels.clear();
    m_parsed.m_root = kCurrentFolderRoot;
    m_failureReason.clear();

    QString text = m_format;
    text.replace(QLatin1Char('\\'), kSlash);
    // An empty format is a success: no levels, and the current folder as root.
    if (text.isEmpty())
        return 1;
    // rootTextOf() cuts at the last slash, so "/music" must become "/music/" first; otherwise the
    // root would be "/" and "music" a level.
    text = withOneTrailingSlash(text);
    text.remove(kCurrentFolderRoot);

    const qsizetype firstTag = text.indexOf(QLatin1Char('<'));
    const QString fixedText = firstTag < 0 ? text : text.left(firstTag);
    if (!isValidRoot(fixedText)) {
        // isValidRoot() has sent its message already; this second search over the same characters
        // finds the one to name in the reason, so it cannot come back empty-handed.
        const auto bad = std::find_if(fixedText.begin(), fixedText.end(),
                                      [](QChar c) { return kIllegalRootChars.contains(c); });
        m_failureReason =
            QCoreApplication::translate("DirectoryFormatParser",
                                        "the fixed folders '%1' hold '%2', which a folder name "
                                        "can't contain (any of %3)")
                .arg(fixedText, *bad, kIllegalRootChars);
        return 0;
    }

    const QString rootText = rootTextOf(fixedText);
    if (!rootText.isEmpty())
        m_parsed.m_root = absoluteRoot(rootText);
    // Skips the root by its length as written, since the absolute form can be longer or shorter.
    return parseLevels(text.mid(rootText.size()));
}

int DirectoryFormatParser::parseLevels(const QString& levels) {
    const QStringList parts = levels.split(kSlash, Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        FilenameFormat level;
        // A lone ">" also goes to the filename parser, which refuses it, so it cannot end up in a
        // literal folder name.
        if (!part.contains(QLatin1Char('<')) && !part.contains(QLatin1Char('>'))) {
            level.m_literal = part;
        } else {
            FilenameFormatParser parser(part, m_notifier);
            if (!parser.parse()) {
                m_failureReason =
                    QCoreApplication::translate("DirectoryFormatParser", "in the folder '%1': %2")
                        .arg(part, parser.failureReason());
                m_parsed.m_levels.clear();
                return 0;
            }
            level = parser.m_parsed;
        }
        m_parsed.m_levels.append(level);
    }
    return 1;
}
