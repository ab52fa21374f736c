#pragma once

#include "core/naming/TagFieldWriter.h"

// Writes values split out of names into the file's real tags: the ID3v1.1 fields one by
// one through the tag's own writers (which add an empty tag when the file has none), the
// ID3v2.x fields with one parse and one save. Holds no state.
class Id3TagFieldWriter : public ITagFieldWriter {
public:
    void writeV1(const QString& path, const QList<FieldWrite>& writes) override;
    void writeV2(const QString& path, const QList<FieldWrite>& writes) override;
};

// The one writer the naming engine uses unless it is given another.
ITagFieldWriter& id3TagFieldWriter();
