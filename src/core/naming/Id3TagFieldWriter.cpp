/*
 * Translates field writes into the terms of the two ID3 versions and passes them to the tag code.
 * Each method gathers the whole list first and then makes a single call for the file.
 */
#include "core/naming/Id3TagFieldWriter.h"

#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"

namespace {

Id3v1Field id3v1TextField(TagField field) {
    switch (field) {
    case TagField::Artist:
        return Id3v1Field::Artist;
    case TagField::Title:
        return Id3v1Field::Title;
    case TagField::Album:
        return Id3v1Field::Album;
    case TagField::Year:
        return Id3v1Field::Year;
    default:
        // Only Comment is meant to arrive here, as writeV1() handles Track before calling this.
        return Id3v1Field::Comment;
    }
}

Id3v2Field id3v2Field(TagField field) {
    switch (field) {
    case TagField::Artist:
        return Id3v2Field::Artist;
    case TagField::Title:
        return Id3v2Field::Title;
    case TagField::Album:
        return Id3v2Field::Album;
    case TagField::Year:
        return Id3v2Field::Year;
    case TagField::Comment:
        return Id3v2Field::Comment;
    default:
        return Id3v2Field::Track;
    }
}

} // namespace

void Id3TagFieldWriter::writeV1(const QString& path, const QList<FieldWrite>& writes) {
    id3v1::Id3v1Edit edit;
    for (const FieldWrite& write : writes) {
        if (write.field != TagField::Track) {
            // Indexed by field, so a later write to the same field replaces an earlier one.
            edit.texts[size_t(id3v1TextField(write.field))] = write.value;
            continue;
        }
        const int track = write.value.toInt();
        // The ID3v1.1 track is a single byte. Text that is not a number, such as "7/12", already
        // reads as 0, and 300 becomes 0 too.
        edit.track = track < 0 || track > 255 ? 0 : track;
    }
    id3v1::writeFields(path, edit);
}

void Id3TagFieldWriter::writeV2(const QString& path, const QList<FieldWrite>& writes) {
    QList<Id3v2FieldText> fields;
    for (const FieldWrite& write : writes)
        fields.append({id3v2Field(write.field), write.value});
    writeId3v2Fields(path, fields);
}

ITagFieldWriter& id3TagFieldWriter() {
    static Id3TagFieldWriter writer;
    return writer;
}
