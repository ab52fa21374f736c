#include "core/naming/NameBuilder.h"

#include "core/naming/NameText.h"
#include "core/naming/NamingMessages.h"
#include "core/naming/TagPlaceholders.h"

namespace {

const QString kExtension = QStringLiteral(".mp3");

enum class NameKind { File, Folder };

template <typename Record>
NameFields commonFields(const Record& record, TagVersion version, bool hasTag) {
    NameFields f;
    f.version = version;
    f.hasTag = hasTag;
    f.artist = trimmedEnd(record.strArtist);
    f.title = trimmedEnd(record.strTitle);
    f.album = trimmedEnd(record.strAlbum);
    f.year = trimmedEnd(record.strYear);
    f.comment = trimmedEnd(record.strComment);
    f.track = record.strTrack;
    f.genre = record.strGenre;
    return f;
}

QString withLeadZero(int number, const QString& text, const RenameOptions& options) {
    if (number < 10)
        return options.strLeadZero1 + text;
    if (number < 100)
        return options.strLeadZero2 + text;
    return text;
}

// ID3v1.1 tracks are numbers: 0 means none, and the prefix goes before the text as it
// stands. ID3v2.x tracks are texts: any text counts, and with prefixes on only the
// leading number is kept (a "/total" is dropped).
QString trackText(const NameFields& f, const RenameOptions& options) {
    const int number = leadingNumber(f.track);
    if (f.version == TagVersion::V1) {
        if (number == 0)
            return {};
        return options.bUseLZero ? withLeadZero(number, f.track, options) : f.track;
    }
    if (f.track.isEmpty() || !options.bUseLZero)
        return f.track;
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
        if (kind == NameKind::Folder && f.version == TagVersion::V1)
            return f.genre;
        notifier.message(kMsgRenaming);
        return {};
    default:
        return {};
    }
}

// Prefix, the fields with their separators, and suffix, cut to the name limits with
// trailing white space removed; empty when no placeholder gave text.
QString joinFields(const CParsedFormat& format, const NameFields& f, const RenameOptions& options,
                   NameKind kind, qsizetype maxBytes, INotifier& notifier) {
    if (!f.hasTag)
        return {};
    QString name;
    for (qsizetype i = 0; i < format.m_lstTags.size(); ++i) {
        const QString& tag = format.m_lstTags[i];
        if (tag.isEmpty())
            continue;
        const QString value = placeholderValue(tagCode(tag), f, options, kind, notifier);
        if (value.isEmpty())
            continue;
        name += value;
        if (i < format.m_lstSeparators.size() && i + 1 < format.m_lstTags.size())
            name += format.m_lstSeparators[i];
    }
    if (name.isEmpty())
        return {};
    name = format.m_strPrefix + name + format.m_strSuffix;
    return trimmedEnd(cutToFit(name, kMaxNameChars, maxBytes));
}

} // namespace

NameFields nameFieldsOf(const structID3v11& record) {
    return commonFields(record, TagVersion::V1, record.bNoTag == 0);
}

NameFields nameFieldsOf(const structID3v2x& record) {
    NameFields f = commonFields(record, TagVersion::V2, record.bNoV2Tag == 0);
    f.track = trimmedEnd(f.track);
    return f;
}

QString buildFileName(const CParsedFormat& format, const NameFields& fields,
                      const RenameOptions& options, INotifier& notifier) {
    const QString base = joinFields(format, fields, options, NameKind::File,
                                    kMaxNameBytes - kExtension.size(), notifier);
    return base.isEmpty() ? QString() : base + kExtension;
}

QString buildFolderName(const CParsedFormat& level, const NameFields& fields,
                        const RenameOptions& options, INotifier& notifier) {
    if (!level.m_strLiteral.isEmpty())
        return level.m_strLiteral;
    const QString name = CleanFileName(
        joinFields(level, fields, options, NameKind::Folder, kMaxNameBytes, notifier));
    return isDotsOnly(name) ? QString() : name;
}
