/*
 * Cuts file and folder names into values by a parsed format and passes them to the tag writer.
 * m_lstValues carries the values from the split to the write, so a split must come first and the
 * write must use the same format. For folders, SplitFolderPath has to fill m_lstFolderNames before
 * the tagging call, which then splits and writes level by level.
 */
#include "core/naming/NameText.h"
#include "core/naming/NamingMessages.h"
#include "core/naming/TagPlaceholders.h"
#include "core/naming/cfid3lib.h"

namespace {

const QChar kSlash = QLatin1Char('/');

// Every code without a case of its own ends up as Track, so callers must filter first;
// ValuesToWrite lets only 1 to 6 through.
TagField fieldOfCode(int code) {
    switch (code) {
    case kTagArtist:
        return TagField::Artist;
    case kTagTitle:
        return TagField::Title;
    case kTagAlbum:
        return TagField::Album;
    case kTagYear:
        return TagField::Year;
    case kTagComment:
        return TagField::Comment;
    default:
        return TagField::Track;
    }
}

} // namespace

// Both objects are held by reference and must outlive the engine.
cfid3lib::cfid3lib(INotifier& notifier, ITagFieldWriter& writer)
    : m_notifier(notifier), m_writer(writer) {}

void cfid3lib::SplitByFormat(const QString& text, const CParsedFormat& format,
                             QStringList& values) const {
    values.clear();
    QString rest = text;
    if (!format.m_strPrefix.isEmpty()) {
        if (!rest.startsWith(format.m_strPrefix))
            return;
        rest.remove(0, format.m_strPrefix.size());
    }
    if (!format.m_strSuffix.isEmpty()) {
        if (!rest.endsWith(format.m_strSuffix))
            return;
        rest.chop(format.m_strSuffix.size());
    }
    if (format.m_lstTags.isEmpty())
        return;
    // Each separator is sought from the left in what remains: "A - B - C" with one separator " - "
    // gives "A" and "B - C". A missing separator drops the values found so far, so a partial match
    // yields none.
    for (const QString& separator : format.m_lstSeparators) {
        const qsizetype at = rest.indexOf(separator);
        if (at < 0) {
            values.clear();
            break;
        }
        values.append(trimmedEnd(rest.left(at)));
        rest = trimmedStart(rest.mid(at + separator.size()));
    }
    // An empty list here means a failed match, except for a format with a single tag, which has no
    // separator to find and takes the whole rest.
    if (!values.isEmpty() || format.m_lstTags.size() == 1)
        values.append(rest);
}

void cfid3lib::SplitFolderPath(const QString& path) {
    m_lstFolderNames.clear();
    if (!m_dirFormat.hasFixedRoot() || !path.startsWith(m_dirFormat.m_strRoot))
        return;
    // With the root "/music/" the path "/music/Rock/Abba/x.mp3" leaves "Rock", "Abba" and "x.mp3".
    // The split gives at least one element, so removeLast has something to remove.
    QStringList folders = path.mid(m_dirFormat.m_strRoot.size()).split(kSlash);
    folders.removeLast(); // the file's own name
    for (const QString& folder : folders)
        m_lstFolderNames.append(trimmedEnd(folder));
}

void cfid3lib::TagFromFileName(const QString& baseName) {
    SplitByFormat(baseName, m_fileFormat, m_lstValues);
}

void cfid3lib::TagFromFoldersV1(const QString& path) {
    tagFromFolders(path, TagVersion::V1);
}
void cfid3lib::TagFromFoldersV2(const QString& path) {
    tagFromFolders(path, TagVersion::V2);
}

void cfid3lib::tagFromFolders(const QString& path, TagVersion version) {
    // Surplus levels or folders at the lower end are ignored.
    const qsizetype pairs = qMin(m_dirFormat.m_lstLevels.size(), m_lstFolderNames.size());
    for (qsizetype i = 0; i < pairs; ++i) {
        const CParsedFormat& level = m_dirFormat.m_lstLevels[i];
        // Overwrites m_lstValues for each level, so the values must be written before the next
        // round. A literal level has no tags, gives no values and writes nothing.
        SplitByFormat(m_lstFolderNames[i], level, m_lstValues);
        writeValues(path, level, version);
    }
}

void cfid3lib::WriteValuesV1(const QString& path, const CParsedFormat& format) {
    writeValues(path, format, TagVersion::V1);
}

void cfid3lib::WriteValuesV2(const QString& path, const CParsedFormat& format) {
    writeValues(path, format, TagVersion::V2);
}

void cfid3lib::writeValues(const QString& path, const CParsedFormat& format, TagVersion version) {
    const QList<FieldWrite> writes = ValuesToWrite(format, version);
    if (writes.isEmpty())
        return;
    if (version == TagVersion::V1)
        m_writer.writeV1(path, writes);
    else
        m_writer.writeV2(path, writes);
}

// ID3v1.1 fields take every value, an empty one too, and the track as a number other
// than 0. ID3v2.x takes only non-empty values, the track as text unchanged.
QList<FieldWrite> cfid3lib::ValuesToWrite(const CParsedFormat& format, TagVersion version) const {
    QList<FieldWrite> writes;
    // After a failed split there are no values, so the loop does not run and nothing is written.
    const qsizetype pairs = qMin(m_lstValues.size(), format.m_lstTags.size());
    for (qsizetype i = 0; i < pairs; ++i) {
        const QString& value = m_lstValues[i];
        const int code = tagCode(format.m_lstTags[i]);
        if (code == kTagGenre) {
            m_notifier.message(kMsgCustomFormatTagging);
            continue;
        }
        // Skips "<Ignore>" (0) and texts that are no placeholder (-1); their values only take up a
        // position.
        if (code < kTagArtist || code > kTagTrack)
            continue;
        if (version == TagVersion::V2) {
            if (!value.isEmpty())
                writes.append({fieldOfCode(code), value});
        } else if (code != kTagTrack) {
            writes.append({fieldOfCode(code), value});
        } else if (const int track = leadingNumber(value); track != 0) {
            writes.append({TagField::Track, QString::number(track)});
        }
    }
    return writes;
}
