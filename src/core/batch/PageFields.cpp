/*
 * Gathers a tag record's seven fields into texts indexed by PageField, and maps fields to their
 * names and back.
 */
#include "core/batch/PageFields.h"

// One template serves both record types because it relies only on the member names they share.
template <typename Rec> static PageFieldTexts textsOf(const Rec& rec) {
    PageFieldTexts t;
    t[PageField::Title] = rec.title;
    t[PageField::Artist] = rec.artist;
    t[PageField::Album] = rec.album;
    t[PageField::Year] = rec.year;
    t[PageField::Comment] = rec.comment;
    t[PageField::Genre] = rec.genre;
    t[PageField::Track] = rec.track;
    return t;
}

PageFieldTexts PageFieldTexts::of(const Id3v1Record& rec) {
    return textsOf(rec);
}
PageFieldTexts PageFieldTexts::of(const Id3v2Record& rec) {
    return textsOf(rec);
}

QLatin1String pageFieldName(PageField field) {
    // Indexed by the enum's value, so the order must follow PageField: Year is 3 and gives "year".
    static const char* const kNames[] = {"title",   "artist", "album", "year",
                                         "comment", "genre",  "track"};
    return QLatin1String(kNames[size_t(field)]);
}

std::optional<PageField> pageFieldNamed(QStringView name) {
    // The comparison is exact: "title" is found, "Title" is not.
    for (PageField field : kPageFields) {
        if (name == pageFieldName(field))
            return field;
    }
    return std::nullopt;
}
