// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/NameBuilder.h"

#include "core/naming/NameText.h"
#include "core/naming/NamingMessages.h"
#include "core/naming/TagPlaceholders.h"
#include "core/text/LeadingNumber.h"

namespace {

// Builds file and folder names from a tag record. nameFieldsOf() brings either kind of record into
// NameFields, and joinFields() puts the text of the placeholders together, asking
// placeholderValue() for each. buildFileName() keeps room for the extension and adds it last,
// while buildFolderName() cleans the result and drops leading dots. An empty string means "nothing
// to add" at each stage, from a single field up to the finished name.
const QString kExtension = QStringLiteral(".mp3");

// Matters only for the genre, which placeholderValue() treats differently in files and folders.
enum class NameKind { File, Folder };

// A template because the two record types share field names but not a type. Track and genre are
// copied as they are, without trimming.
template <typename Record>
NameFields commonFields(const Record& record, TagVersion version, bool hasTag) {
    NameFields f;
    f.version = version;
    f.hasTag = hasTag;
    f.artist = trimmedEnd(record.artist);
    f.title = trimmedEnd(record.title);
    f.album = trimmedEnd(record.album);
    f.year = trimmedEnd(record.year);
    f.comment = trimmedEnd(record.comment);
    f.track = record.track;
    f.genre = record.genre;
    return f;
}

// The caller passes the number to choose the prefix and the text to put it on. With leadZero1 "00"
// and leadZero2 "0", the tracks 7, 42 and 123 become "007", "042" and "123".
QString withLeadZero(int number, const QString& text, const RenameOptions& options) {
    if (number < 10)
        return options.leadZero1 + text;
    if (number < 100)
        return options.leadZero2 + text;
    return text;
}

// ID3v1.1 tracks are numbers: 0 means none, and the prefix goes before the text as it
// stands. ID3v2.x tracks are texts: any text counts, and with prefixes on only the
// leading number is kept (a "/total" is dropped).
QString trackText(const NameFields& f, const RenameOptions& options) {
    const int number = leadingInt(f.track);
    if (f.version == TagVersion::V1) {
        if (number == 0)
            return {};
        return options.leadZeros ? withLeadZero(number, f.track, options) : f.track;
    }
    if (f.track.isEmpty() || !options.leadZeros)
        return f.track;
    // The text is made anew from the number, so "3/12" becomes the prefix and "3".
    return withLeadZero(number, QString::number(number), options);
}

// The text a placeholder adds, or empty when it adds nothing (not even its separator).
QString placeholderValue(int code, const NameFields& f, const RenameOptions& options, NameKind kind,
                         INotifier& notifier) {
    switch (code) {
    case kTagIgnore:
        return {};
    case kTagArtist:
        return f.artist;
    case kTagTitle:
        return f.title;
    case kTagAlbum:
        return f.album;
    case kTagYear:
        return f.year;
    case kTagComment:
        return f.comment;
    case kTagTrack:
        return trackText(f, options);
    case kTagGenre:
        // Genre gives text only in folder names from ID3v1.1 tags; elsewhere the user gets a
        // message and the placeholder adds nothing.
        if (kind == NameKind::Folder && f.version == TagVersion::V1)
            return f.genre;
        notifier.message(renamingMessage());
        return {};
    default:
        return {};
    }
}

// Prefix, the fields with their separators, and suffix, cut to the name limits with
// trailing white space removed; empty when no placeholder gave text.
QString joinFields(const FilenameFormat& format, const NameFields& f, const RenameOptions& options,
                   NameKind kind, qsizetype maxBytes, INotifier& notifier) {
    if (!f.hasTag)
        return {};
    QString name;
    for (qsizetype i = 0; i < format.m_tags.size(); ++i) {
        const QString& tag = format.m_tags[i];
        if (tag.isEmpty())
            continue;
        const QString value = placeholderValue(tagCode(tag), f, options, kind, notifier);
        if (value.isEmpty())
            continue;
        name += value;
        // A separator is added along with the value before it, so "<Artist> - <Title>" without an
        // artist gives just the title and no leading " - ".
        if (i < format.m_separators.size() && i + 1 < format.m_tags.size())
            name += format.m_separators[i];
    }
    // Tested before prefix and suffix are added, so the fixed text of a format never makes a name
    // by itself.
    if (name.isEmpty())
        return {};
    name = format.m_prefix + name + format.m_suffix;
    // Trimmed after the cut, since cutting can leave white space at the new end.
    return trimmedEnd(cutToFit(name, kMaxNameChars, maxBytes));
}

} // namespace

NameFields nameFieldsOf(const Id3v1Record& record) {
    return commonFields(record, TagVersion::V1, record.noTag == 0);
}

NameFields nameFieldsOf(const Id3v2Record& record) {
    NameFields f = commonFields(record, TagVersion::V2, record.noTag == 0);
    // Here any text counts as a track, so left-over white space would pass for one in trackText().
    f.track = trimmedEnd(f.track);
    return f;
}

QString buildFileName(const FilenameFormat& format, const NameFields& fields,
                      const RenameOptions& options, INotifier& notifier) {
    // The extension is added after the cut, so its four bytes are taken off the limit beforehand.
    const QString base = joinFields(format, fields, options, NameKind::File,
                                    kMaxNameBytes - kExtension.size(), notifier);
    return base.isEmpty() ? QString() : base + kExtension;
}

QString buildFolderName(const FilenameFormat& level, const NameFields& fields,
                        const RenameOptions& options, INotifier& notifier) {
    // A literal level is used unchanged, even for a file without a tag.
    if (!level.m_literal.isEmpty())
        return level.m_literal;
    const QString name = cleanFileName(
        joinFields(level, fields, options, NameKind::Folder, kMaxNameBytes, notifier));
    // A name such as ".." would point to the parent folder, so a name of dots only is turned into
    // no level at all.
    return isDotsOnly(name) ? QString() : withoutLeadingDots(name);
}
