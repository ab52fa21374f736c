#include "core/batch/TagWriter.h"

#include "core/naming/NameText.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/massid3lib.h"

namespace {

void writeV1Field(const QString& path, const PageFieldWrite& w) {
    switch (w.field) {
    case PageField::Title:
        massid3lib::WriteTitle(path, w.text);
        break;
    case PageField::Artist:
        massid3lib::WriteArtist(path, w.text);
        break;
    case PageField::Album:
        massid3lib::WriteAlbum(path, w.text);
        break;
    case PageField::Year:
        massid3lib::WriteYear(path, w.text);
        break;
    case PageField::Comment:
        massid3lib::WriteComment(path, w.text);
        break;
    case PageField::Genre:
        massid3lib::WriteGenre(path, massid3lib::GenreIndex(w.text));
        break;
    case PageField::Track: {
        const qint64 n = leadingNumber(w.text);
        massid3lib::WriteTrack(path, n < 0 || n > 255 ? 0 : int(n));
        break;
    }
    }
}

ID3v2Field v2FieldOf(PageField f) {
    switch (f) {
    case PageField::Title:
        return ID3v2Field::Title;
    case PageField::Artist:
        return ID3v2Field::Artist;
    case PageField::Album:
        return ID3v2Field::Album;
    case PageField::Year:
        return ID3v2Field::Year;
    case PageField::Comment:
        return ID3v2Field::Comment;
    case PageField::Genre:
        return ID3v2Field::Genre;
    case PageField::Track:
        break;
    }
    return ID3v2Field::Track;
}

} // namespace

void WriteTagFields(const QString& path, TagSide side, const QList<PageFieldWrite>& writes) {
    if (side == TagSide::ID3v11) {
        massid3lib::CreateTag(path);
        for (const PageFieldWrite& w : writes)
            writeV1Field(path, w);
        return;
    }
    if (writes.isEmpty())
        return;
    QList<ID3v2FieldText> fields;
    fields.reserve(writes.size());
    for (const PageFieldWrite& w : writes)
        fields.append({v2FieldOf(w.field), w.text});
    WriteID3v2Fields(path, fields);
}

QList<PageFieldWrite> selectedWrites(const PageFieldTexts& texts, const PageFieldSet& fields) {
    QList<PageFieldWrite> writes;
    for (PageField f : kPageFields) {
        if (fields.has(f))
            writes.append({f, texts[f]});
    }
    return writes;
}
