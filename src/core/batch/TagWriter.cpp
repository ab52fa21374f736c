#include "core/batch/TagWriter.h"

#include "core/naming/NameText.h"
#include "core/tags/GenreTable.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "core/text/LeadingNumber.h"

namespace {

void writeV1Field(const QString& path, const PageFieldWrite& w) {
    switch (w.field) {
    case PageField::Title:
        id3v1::writeTitle(path, w.text);
        break;
    case PageField::Artist:
        id3v1::writeArtist(path, w.text);
        break;
    case PageField::Album:
        id3v1::writeAlbum(path, w.text);
        break;
    case PageField::Year:
        id3v1::writeYear(path, w.text);
        break;
    case PageField::Comment:
        id3v1::writeComment(path, w.text);
        break;
    case PageField::Genre:
        id3v1::writeGenre(path, genreIndex(w.text));
        break;
    case PageField::Track: {
        const qint64 n = leadingInt(w.text);
        id3v1::writeTrack(path, n < 0 || n > 255 ? 0 : int(n));
        break;
    }
    }
}

Id3v2Field v2FieldOf(PageField f) {
    switch (f) {
    case PageField::Title:
        return Id3v2Field::Title;
    case PageField::Artist:
        return Id3v2Field::Artist;
    case PageField::Album:
        return Id3v2Field::Album;
    case PageField::Year:
        return Id3v2Field::Year;
    case PageField::Comment:
        return Id3v2Field::Comment;
    case PageField::Genre:
        return Id3v2Field::Genre;
    case PageField::Track:
        break;
    }
    return Id3v2Field::Track;
}

} // namespace

void writeTagFields(const QString& path, TagSide side, const QList<PageFieldWrite>& writes) {
    if (side == TagSide::Id3v1) {
        id3v1::createTag(path);
        for (const PageFieldWrite& w : writes)
            writeV1Field(path, w);
        return;
    }
    if (writes.isEmpty())
        return;
    QList<Id3v2FieldText> fields;
    fields.reserve(writes.size());
    for (const PageFieldWrite& w : writes)
        fields.append({v2FieldOf(w.field), w.text});
    writeId3v2Fields(path, fields);
}

QList<PageFieldWrite> selectedWrites(const PageFieldTexts& texts, const PageFieldSet& fields) {
    QList<PageFieldWrite> writes;
    for (PageField f : kPageFields) {
        if (fields.has(f))
            writes.append({f, texts[f]});
    }
    return writes;
}
