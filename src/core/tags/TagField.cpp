// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/TagField.h"

namespace {

// By TagField.
constexpr std::array<TagFieldSpec, kTagFieldCount> kSpecs = {{
    {"title", "Title", 0, "TIT2", 2},
    {"artist", "Artist", 1, "TPE1", 1},
    {"album", "Album", 2, "TALB", 3},
    {"year", "Year", 3, "TDRC", 4},
    {"genre", "Genre", -1, "TCON", 7},
    {"comment", "Comment", 4, "COMM", 5},
    {"track", "Track", -1, "TRCK", 6},
}};

// The two record types share these member names but no base class, so one template serves both.
// Flags and the file link are left out.
template <typename Rec> TagFieldTexts textsOf(const Rec& rec) {
    TagFieldTexts t;
    t[TagField::Title] = rec.title;
    t[TagField::Artist] = rec.artist;
    t[TagField::Album] = rec.album;
    t[TagField::Year] = rec.year;
    t[TagField::Genre] = rec.genre;
    t[TagField::Comment] = rec.comment;
    t[TagField::Track] = rec.track;
    return t;
}

} // namespace

// The enum value is the index into the table, so its rows must stay in the enum's order: Genre is
// 4 and must find the fifth row.
const TagFieldSpec& tagFieldSpec(TagField field) {
    return kSpecs[size_t(field)];
}

std::optional<TagField> tagFieldNamed(QStringView name) {
    for (TagField field : kTagFields) {
        if (name == tagFieldName(field))
            return field;
    }
    return std::nullopt;
}

// Placeholder 7 gives Genre; 0, 8 or a negative number matches no row and gives none.
std::optional<TagField> tagFieldOfPlaceholder(int placeholder) {
    for (TagField field : kTagFields) {
        if (placeholder != 0 && tagFieldSpec(field).placeholder == placeholder)
            return field;
    }
    return std::nullopt;
}

TagFieldTexts TagFieldTexts::of(const Id3v1Record& rec) {
    return textsOf(rec);
}

TagFieldTexts TagFieldTexts::of(const Id3v2Record& rec) {
    return textsOf(rec);
}
