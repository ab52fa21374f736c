#include "core/naming/Id3TagFieldWriter.h"

#include "core/tags/Id3v2Access.h"
#include "core/tags/massid3lib.h"

namespace {

ID3v1Field id3v1TextField(TagField field) {
    switch (field) {
    case TagField::Artist:
        return ID3v1Field::Artist;
    case TagField::Title:
        return ID3v1Field::Title;
    case TagField::Album:
        return ID3v1Field::Album;
    case TagField::Year:
        return ID3v1Field::Year;
    default:
        return ID3v1Field::Comment;
    }
}

ID3v2Field id3v2Field(TagField field) {
    switch (field) {
    case TagField::Artist:
        return ID3v2Field::Artist;
    case TagField::Title:
        return ID3v2Field::Title;
    case TagField::Album:
        return ID3v2Field::Album;
    case TagField::Year:
        return ID3v2Field::Year;
    case TagField::Comment:
        return ID3v2Field::Comment;
    default:
        return ID3v2Field::Track;
    }
}

} // namespace

void Id3TagFieldWriter::writeV1(const QString& path, const QList<FieldWrite>& writes) {
    for (const FieldWrite& write : writes) {
        if (write.field == TagField::Track)
            massid3lib::WriteTrack(path, write.value.toInt());
        else
            massid3lib::WriteField(path, id3v1TextField(write.field), write.value);
    }
}

void Id3TagFieldWriter::writeV2(const QString& path, const QList<FieldWrite>& writes) {
    QList<ID3v2FieldText> fields;
    for (const FieldWrite& write : writes)
        fields.append({id3v2Field(write.field), write.value});
    WriteID3v2Fields(path, fields);
}

ITagFieldWriter& id3TagFieldWriter() {
    static Id3TagFieldWriter writer;
    return writer;
}
