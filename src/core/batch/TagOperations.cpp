#include "core/batch/TagOperations.h"

#include "core/base/FileError.h"
#include "core/batch/TagWriter.h"
#include "core/io/FileAttributes.h"
#include "core/naming/NameText.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "core/text/CorrectCase.h"
#include "core/text/LeadingNumber.h"

#include <QFile>
#include <QFileInfo>

TagWriteResult writeFileFields(const QString& path, const FieldWriteInput& input) {
    clearAttributes(path);
    return writeTagFields(path, input.side, selectedWrites(input.values, input.ticked));
}

TagWriteResult copyTagsFile(const QString& path, const CopyTagsInput& input) {
    clearAttributes(path);
    return writeTagFields(path, input.target, selectedWrites(input.source, input.fields));
}

namespace {

const QString kOther = QStringLiteral("Other");

bool isEmptyOnV1(PageField f, const QString& text) {
    if (f == PageField::Genre)
        return text == kOther;
    if (f == PageField::Track)
        return leadingInt(text) == 0;
    return text.isEmpty();
}

bool isEmptyOnV2(PageField f, const QString& text) {
    if (f == PageField::Genre)
        return text.isEmpty() || text == kOther;
    if (f == PageField::Track)
        return leadingInt(text) == 0;
    return text.isEmpty();
}

} // namespace

TagWriteResult syncTagsFile(const QString& path, const SyncTagsInput& input) {
    clearAttributes(path);
    QList<PageFieldWrite> toV1, toV2;
    for (PageField f : kPageFields) {
        const QString& v1 = input.v1[f];
        const QString& v2 = input.v2[f];
        const bool v1Empty = isEmptyOnV1(f, v1);
        const bool v2Empty = isEmptyOnV2(f, v2);
        if (v1Empty && !v2Empty)
            toV1.append({f, v2});
        else if (!v1Empty && v2Empty)
            toV2.append({f, v1});
    }
    TagWriteResult result;
    if (toV1.isEmpty())
        result.changed = id3v1::createTag(path) && input.v1Missing;
    else
        result |= writeTagFields(path, TagSide::Id3v1, toV1);
    result |= writeTagFields(path, TagSide::Id3v2, toV2);
    return result;
}

TagWriteResult correctCaseFile(const QString& path, const CorrectCaseInput& input) {
    clearAttributes(path);
    QList<PageFieldWrite> writes;
    for (PageField f : kPageFields) {
        const QString corrected = correctCase(input.record[f], input.lists);
        if (input.side == TagSide::Id3v1) {
            if (f == PageField::Title || f == PageField::Artist || f == PageField::Album ||
                f == PageField::Comment)
                writes.append({f, corrected});
        } else if (!corrected.isEmpty()) {
            writes.append({f, corrected});
        }
    }
    return writeTagFields(path, input.side, writes);
}

void writeFileLyrics(const QString& path, const QString& lyrics) {
    clearAttributes(path);
    writeId3v2Lyrics(path, lyrics);
}

// "image/" and the format's subtype; a format that is a MIME type already stays one.
static QString mimeTypeOfFormat(const QString& format) {
    if (format.contains(QLatin1Char('/')))
        return format;
    QString subtype = format.mid(format.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    if (subtype == QLatin1String("jpg"))
        subtype = QStringLiteral("jpeg");
    return QStringLiteral("image/") + subtype;
}

void writeFilePicture(const QString& path, const PictureWriteInput& input) {
    if (input.data.isEmpty())
        return;
    clearAttributes(path);
    writeId3v2Picture(path, Id3v2PictureData{input.data, mimeTypeOfFormat(input.format), input.type,
                                             input.description});
}

PictureWriteInput readPictureInput(const QString& pictureFile, int type, const QString& description,
                                   const QString& format) {
    QFile file(pictureFile);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(file.exists() ? kCauseAccessDenied : kCauseFileNotFound, -1, pictureFile);
    PictureWriteInput input;
    input.data = file.readAll();
    input.format =
        format.isEmpty() ? QStringLiteral(".") + QFileInfo(pictureFile).suffix() : format;
    input.type = type;
    input.description = description;
    return input;
}
