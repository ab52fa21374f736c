// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/NameText.h"
#include "core/naming/NamingEngine.h"
#include "core/naming/NamingMessages.h"
#include "core/naming/TagPlaceholders.h"
#include "core/text/LeadingNumber.h"

namespace {

// Reads tag values out of file and folder names and turns them into a list of field writes. Text
// passes through two steps: splitByFormat cuts it into one value per placeholder, and fieldValues
// pairs those values with tag fields under the rules of the chosen tag version. Folder paths are
// first cut into names by folderNames, and each name then takes the same two steps with its own
// level. The formats come from the engine's state, so they must be set before the values are read.
const QChar kSlash = QLatin1Char('/');

} // namespace

// Only a reference is kept, so the notifier has to outlive the engine.
NamingEngine::NamingEngine(INotifier& notifier) : m_notifier(notifier) {}

QStringList NamingEngine::splitByFormat(const QString& text, const FilenameFormat& format) const {
    QStringList values;
    QString rest = text;
    if (!format.m_prefix.isEmpty()) {
        if (!rest.startsWith(format.m_prefix))
            return {};
        rest.remove(0, format.m_prefix.size());
    }
    // Tested on what the prefix left over, so the two cannot share characters: prefix "ab" and
    // suffix "bc" do not fit "abc".
    if (!format.m_suffix.isEmpty()) {
        if (!rest.endsWith(format.m_suffix))
            return {};
        rest.chop(format.m_suffix.size());
    }
    if (format.m_tags.isEmpty())
        return {};
    for (const QString& separator : format.m_separators) {
        // The first match wins, so extra separators end up in the last value: "A - B - C" split at
        // one " - " gives "A" and "B - C".
        const qsizetype at = rest.indexOf(separator);
        // One missing separator discards the values already found; a partial split is not
        // returned.
        if (at < 0) {
            values.clear();
            break;
        }
        values.append(trimmedEnd(rest.left(at)));
        rest = trimmedStart(rest.mid(at + separator.size()));
    }
    // A format with a single tag and no separators reaches this point with no values, although the
    // whole rest is its value. The test on the tag count tells that apart from a failed split.
    if (!values.isEmpty() || format.m_tags.size() == 1)
        values.append(rest);
    return values;
}

QStringList NamingEngine::folderNames(const QString& path) const {
    if (!m_dirFormat.hasFixedRoot() || !path.startsWith(m_dirFormat.m_root))
        return {};
    // With root "/music/" the path "/music/Rock/A/x.mp3" gives "Rock", "A" and "x.mp3". A split
    // yields at least one element, so removing the last one is valid.
    QStringList folders = path.mid(m_dirFormat.m_root.size()).split(kSlash);
    folders.removeLast(); // the file's own name
    for (QString& folder : folders)
        folder = trimmedEnd(folder);
    return folders;
}

QList<FieldWrite> NamingEngine::valuesFromFileName(const QString& baseName, TagSide side) const {
    return fieldValues(splitByFormat(baseName, m_fileFormat), m_fileFormat, side);
}

QList<FieldWrite> NamingEngine::valuesFromFolders(const QString& path, TagSide side) const {
    const QStringList folders = folderNames(path);
    // Surplus levels or folders are ignored. Each pair is split on its own, so a folder that does
    // not fit its level leaves the others' values intact.
    const qsizetype pairs = qMin(m_dirFormat.m_levels.size(), folders.size());
    QList<FieldWrite> values;
    for (qsizetype i = 0; i < pairs; ++i) {
        const FilenameFormat& level = m_dirFormat.m_levels[i];
        values += fieldValues(splitByFormat(folders[i], level), level, side);
    }
    return values;
}

QList<FieldWrite> NamingEngine::fieldValues(const QStringList& values, const FilenameFormat& format,
                                            TagSide side) const {
    QList<FieldWrite> writes;
    const qsizetype pairs = qMin(values.size(), format.m_tags.size());
    for (qsizetype i = 0; i < pairs; ++i) {
        const QString& value = values[i];
        const std::optional<TagField> field = tagFieldOfPlaceholder(tagCode(format.m_tags[i]));
        // Genre is tested first because it is a known field that must be reported, whereas an
        // unknown placeholder is skipped silently below.
        if (field == TagField::Genre) {
            m_notifier.message(customFormatTaggingMessage());
            continue;
        }
        if (!field)
            continue;
        if (side == TagSide::Id3v2) {
            if (!value.isEmpty())
                writes.append({*field, value});
        } else if (field != TagField::Track) {
            writes.append({*field, value});
        } else if (const int track = leadingInt(value); track != 0) {
            // The number is written back from the int, so leading zeros are lost: a track read as
            // 7 is stored as "7".
            writes.append({TagField::Track, QString::number(track)});
        }
    }
    return writes;
}
