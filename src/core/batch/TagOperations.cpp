// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/TagOperations.h"

#include "core/base/FileError.h"
#include "core/base/InputError.h"
#include "core/batch/TagWriter.h"
#include "core/io/PathInfo.h"
#include "core/io/RawFile.h"
#include "core/naming/NameText.h"
#include "core/naming/PathText.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/Id3v2Header.h"
#include "core/text/CorrectCase.h"
#include "core/text/LeadingNumber.h"

#include <QCoreApplication>

// Turns the plain input of each tag command into a list of field writes for the tag writer, and
// hands lyrics and pictures to the ID3v2 functions. Copy and synchronise work from the tag records
// in their input and open the file themselves only to tell an absent ID3v2 tag from an unreadable
// one, which they do before any write. Case correction builds its writes in one place for both the
// real run and the preview, so the two follow the same rules.
TagWriteResult writeFileFields(const QString& path, const FieldWriteInput& input) {
    // Each tag's write gives the owner write permission itself, once it holds the file's
    // lock and knows that bytes change: a write that changes nothing keeps the mode.
    return writeTagFields(path, input.side, selectedWrites(input.values, input.ticked));
}

namespace {

// Whether the file starts with something that claims to be an ID3v2 tag.
bool startsWithId3v2(const QString& path) {
    const RawFile file(path, RawFile::Mode::Read);
    // Only the header's bytes are read, so a tag whose later content is damaged still counts as
    // present.
    return locateId3v2Tag(file.readUpTo(0, kId3v2HeaderSize)).kind != Id3v2Extent::Kind::None;
}

// Why a record of no tag cannot be copied from: the tag is not there, or it is there
// and could not be read. Reading the file may itself fail (FileError says why then).
QString missingSourceReason(const QString& path, TagSide source) {
    if (source == TagSide::Id3v1)
        return QCoreApplication::translate(
            "TagOperations", "The file has no ID3v1.1 tag to copy from; nothing was copied.");
    // The input only says that there is no usable record, so the file itself decides between a
    // damaged tag and none at all.
    if (startsWithId3v2(path))
        return damagedId3v2Text() +
               QCoreApplication::translate("TagOperations", " Nothing was copied.");
    return QCoreApplication::translate(
        "TagOperations", "The file has no ID3v2 tag to copy from; nothing was copied.");
}

} // namespace

TagWriteResult copyTagsFile(const QString& path, const CopyTagsInput& input) {
    // The input names only the tag to be written; the source is the opposite side.
    if (input.sourceMissing)
        throw InputError(missingSourceReason(
            path, input.target == TagSide::Id3v2 ? TagSide::Id3v1 : TagSide::Id3v2));
    return writeTagFields(path, input.target, selectedWrites(input.source, input.fields));
}

namespace {

const QString kOther = QStringLiteral("Other");

// The genre counts as empty here only as "Other". The track goes by its leading number, so "0/12"
// is empty and "3/12" is not.
bool isEmptyOnV1(TagField f, const QString& text) {
    if (f == TagField::Genre)
        return text == kOther;
    if (f == TagField::Track)
        return leadingInt(text) == 0;
    return text.isEmpty();
}

// Unlike the ID3v1.1 test, this one also takes an empty genre text as no genre.
bool isEmptyOnV2(TagField f, const QString& text) {
    if (f == TagField::Genre)
        return text.isEmpty() || text == kOther;
    if (f == TagField::Track)
        return leadingInt(text) == 0;
    return text.isEmpty();
}

} // namespace

TagWriteResult syncTagsFile(const QString& path, const SyncTagsInput& input) {
    // The file is opened only when the record is of no tag; a file that truly has no ID3v2 tag
    // goes on and can be filled from ID3v1.1.
    if (input.v2Missing && startsWithId3v2(path))
        throw InputError(damagedId3v2Text() + QCoreApplication::translate(
                                                  "TagOperations", " Nothing was synchronized."));
    QList<FieldWrite> toV1, toV2;
    for (TagField f : kTagFields) {
        const QString& v1 = input.v1[f];
        const QString& v2 = input.v2[f];
        const bool v1Empty = isEmptyOnV1(f, v1);
        const bool v2Empty = isEmptyOnV2(f, v2);
        // Genre "Other" on ID3v1.1 against "Rock" on ID3v2 goes to toV1; title "Song" against an
        // empty one goes to toV2. Fields filled on both sides, or empty on both, join neither
        // list.
        if (v1Empty && !v2Empty)
            toV1.append({f, v2});
        else if (!v1Empty && v2Empty)
            toV2.append({f, v1});
    }
    TagWriteResult result;
    // writeTagFields does nothing for an empty list, so the promised ID3v1.1 tag has to be made
    // here. It counts as a change only if the input also said that the tag was missing.
    if (toV1.isEmpty())
        result.changed = id3v1::createTag(path) && input.v1Missing;
    else
        result |= writeTagFields(path, TagSide::Id3v1, toV1);
    // ID3v2 comes second: if its track "300" is to fill ID3v1.1, that write throws for a number
    // above 255 and this tag is not touched.
    result |= writeTagFields(path, TagSide::Id3v2, toV2);
    return result;
}

namespace {
QList<FieldWrite> correctCaseWrites(const CorrectCaseInput& input) {
    QList<FieldWrite> writes;
    for (TagField f : kTagFields) {
        const QString corrected = correctCase(input.record[f], input.lists);
        if (input.side == TagSide::Id3v1) {
            // Year, track and genre are left out on this side. These four go on the list even when
            // their text is empty or unchanged.
            if (f == TagField::Title || f == TagField::Artist || f == TagField::Album ||
                f == TagField::Comment)
                writes.append({f, corrected});
        } else if (!corrected.isEmpty()) {
            writes.append({f, corrected});
        }
    }
    return writes;
}
} // namespace

TagWriteResult correctCaseFile(const QString& path, const CorrectCaseInput& input) {
    return writeTagFields(path, input.side, correctCaseWrites(input));
}

QString describeCorrectCase(const CorrectCaseInput& input) {
    QStringList parts;
    for (const FieldWrite& w : correctCaseWrites(input)) {
        // The list also holds texts that correction left alone, so they are dropped here. One arg
        // call fills all three places in a single pass, so a title that holds "%3" is shown as it
        // is.
        if (w.text != input.record[w.field])
            parts.append(QStringLiteral("%1 \"%2\" \u2192 \"%3\"")
                             .arg(tagFieldName(w.field), input.record[w.field], w.text));
    }
    return parts.isEmpty() ? QCoreApplication::translate("TagOperations", "nothing to write")
                           : parts.join(QStringLiteral(", "));
}

void writeFileLyrics(const QString& path, const QString& lyrics) {
    writeId3v2Lyrics(path, lyrics);
}

// "image/" and the format's subtype; a format that is a MIME type already stays one.
static QString mimeTypeOfFormat(const QString& format) {
    if (format.contains(QLatin1Char('/')))
        return format;
    // ".JPG" becomes "jpg", then "jpeg". Without a dot lastIndexOf gives -1, so mid(0) keeps the
    // whole text and "PNG" becomes "image/png".
    QString subtype = format.mid(format.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    if (subtype == QLatin1String("jpg"))
        subtype = QStringLiteral("jpeg");
    return QStringLiteral("image/") + subtype;
}

void writeFilePicture(const QString& path, const PictureWriteInput& input) {
    // An empty picture leaves the file as it is; it does not remove pictures already there.
    if (input.data.isEmpty())
        return;
    writeId3v2Picture(path, Id3v2PictureData{input.data, mimeTypeOfFormat(input.format), input.type,
                                             input.description});
}

PictureWriteInput readPictureInput(const QString& pictureFile, int type, const QString& description,
                                   const QString& format) {
    PictureWriteInput input;
    input.data = readWholeFile(pictureFile);
    const QString name = fileNameOf(pictureFile);
    // The dot is looked for in the file name alone, so one in a folder name, as in
    // "/my.art/cover", is not taken for an extension. With no dot the format is just ".".
    const qsizetype dot = name.lastIndexOf(u'.');
    input.format =
        format.isEmpty() ? QStringLiteral(".") + (dot < 0 ? QString() : name.mid(dot + 1)) : format;
    input.type = type;
    input.description = description;
    return input;
}
