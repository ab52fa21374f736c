#pragma once

#include <QList>
#include <QString>

// The tag fields that name formats can write.
enum class TagField { Artist, Title, Album, Year, Comment, Track };

struct FieldWrite {
    TagField field;
    QString value; // for an ID3v1.1 track, the track number in decimal

    friend bool operator==(const FieldWrite&, const FieldWrite&) = default;
};

// Writes values split out of names into one file's tag, in the order given. Throws the
// file's error (FileError) when the file cannot be written.
class ITagFieldWriter {
public:
    virtual ~ITagFieldWriter() = default;
    virtual void writeV1(const QString& path, const QList<FieldWrite>& writes) = 0;
    virtual void writeV2(const QString& path, const QList<FieldWrite>& writes) = 0;
};
