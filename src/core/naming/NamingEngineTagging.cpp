/*
 * Reads tag values out of file and folder names and hands them to the tag writer. splitByFormat
 * cuts one name into values, m_values holds them, and valuesToWrite pairs them by position with
 * the format's tags before writeValues passes them on. For folders, splitFolderPath must run first
 * to fill m_folderNames, and tagFromFolders then splits and writes one level at a time. Since
 * m_values is shared, each split replaces the values of the one before.
 */
#include "core/naming/NameText.h"
#include "core/naming/NamingEngine.h"
#include "core/naming/NamingMessages.h"
#include "core/naming/TagPlaceholders.h"
#include "core/text/LeadingNumber.h"

namespace {

const QChar kSlash = QLatin1Char('/');

// valuesToWrite passes only codes from kTagArtist to kTagTrack, so the default is where the track
// code lands.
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

NamingEngine::NamingEngine(INotifier& notifier, ITagFieldWriter& writer)
    : m_notifier(notifier), m_writer(writer) {}

void NamingEngine::splitByFormat(const QString& text, const FilenameFormat& format,
                                 QStringList& values) const {
    values.clear();
    QString rest = text;
    if (!format.m_prefix.isEmpty()) {
        // Prefix and suffix must match exactly; a mismatch leaves values empty, which means the
        // text does not fit.
        if (!rest.startsWith(format.m_prefix))
            return;
        rest.remove(0, format.m_prefix.size());
    }
    if (!format.m_suffix.isEmpty()) {
        if (!rest.endsWith(format.m_suffix))
            return;
        rest.chop(format.m_suffix.size());
    }
    if (format.m_tags.isEmpty())
        return;
    for (const QString& separator : format.m_separators) {
        // The first match wins: "A - B - C" with the single separator " - " gives "A" and "B - C".
        const qsizetype at = rest.indexOf(separator);
        if (at < 0) {
            // One missing separator drops the values already found, so a partly matching name
            // never fills some of the tags.
            values.clear();
            break;
        }
        values.append(trimmedEnd(rest.left(at)));
        rest = trimmedStart(rest.mid(at + separator.size()));
    }
    // The text after the last separator is the last value. A format with one tag and no separators
    // takes the whole rest, even when it is empty.
    if (!values.isEmpty() || format.m_tags.size() == 1)
        values.append(rest);
}

void NamingEngine::splitFolderPath(const QString& path) {
    m_folderNames.clear();
    if (!m_dirFormat.hasFixedRoot() || !path.startsWith(m_dirFormat.m_root))
        return;
    // With root "/music/", the path "/music/Rock/Queen/a.mp3" leaves "Rock/Queen/a.mp3", and
    // removing the last part gives "Rock" and "Queen". A file directly in the root gives no names.
    QStringList folders = path.mid(m_dirFormat.m_root.size()).split(kSlash);
    folders.removeLast(); // the file's own name
    for (const QString& folder : folders)
        m_folderNames.append(trimmedEnd(folder));
}

void NamingEngine::tagFromFileName(const QString& baseName) {
    splitByFormat(baseName, m_fileFormat, m_values);
}

void NamingEngine::tagFromFoldersV1(const QString& path) {
    tagFromFolders(path, TagVersion::V1);
}
void NamingEngine::tagFromFoldersV2(const QString& path) {
    tagFromFolders(path, TagVersion::V2);
}

void NamingEngine::tagFromFolders(const QString& path, TagVersion version) {
    // Surplus levels or folders are ignored: three levels and two folders make two pairs.
    const qsizetype pairs = qMin(m_dirFormat.m_levels.size(), m_folderNames.size());
    for (qsizetype i = 0; i < pairs; ++i) {
        const FilenameFormat& level = m_dirFormat.m_levels[i];
        splitByFormat(m_folderNames[i], level, m_values);
        writeValues(path, level, version);
    }
}

void NamingEngine::writeValuesV1(const QString& path, const FilenameFormat& format) {
    writeValues(path, format, TagVersion::V1);
}

void NamingEngine::writeValuesV2(const QString& path, const FilenameFormat& format) {
    writeValues(path, format, TagVersion::V2);
}

void NamingEngine::writeValues(const QString& path, const FilenameFormat& format,
                               TagVersion version) {
    const QList<FieldWrite> writes = valuesToWrite(format, version);
    // Without anything to write the writer is not called at all.
    if (writes.isEmpty())
        return;
    if (version == TagVersion::V1)
        m_writer.writeV1(path, writes);
    else
        m_writer.writeV2(path, writes);
}

// ID3v1.1 fields take every value, an empty one too, and the track as a number other
// than 0. ID3v2.x takes only non-empty values, the track as text unchanged.
QList<FieldWrite> NamingEngine::valuesToWrite(const FilenameFormat& format,
                                              TagVersion version) const {
    QList<FieldWrite> writes;
    // A name that did not fit its format left m_values empty, so there are no pairs and no writes.
    const qsizetype pairs = qMin(m_values.size(), format.m_tags.size());
    for (qsizetype i = 0; i < pairs; ++i) {
        const QString& value = m_values[i];
        const int code = tagCode(format.m_tags[i]);
        // Genre cannot be written from a name; the user is told and the remaining values are still
        // handled.
        if (code == kTagGenre) {
            m_notifier.message(kMsgCustomFormatTagging);
            continue;
        }
        if (code < kTagArtist || code > kTagTrack)
            continue;
        if (version == TagVersion::V2) {
            if (!value.isEmpty())
                writes.append({fieldOfCode(code), value});
        } else if (code != kTagTrack) {
            writes.append({fieldOfCode(code), value});
        } else if (const int track = leadingInt(value); track != 0) {
            // Writing the parsed number drops leading zeros, so "07" is stored as "7".
            writes.append({TagField::Track, QString::number(track)});
        }
    }
    return writes;
}
