// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackRecords.h"
#include "core/tags/TrackStore.h"

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <bitset>
#include <optional>

// The seven tag fields, in the order the edit pages show them. This is the one name of a
// field everywhere: the pages, the writers of both tags, the name formats, the settings
// and the command line.
enum class TagField { Title, Artist, Album, Year, Genre, Comment, Track };

inline constexpr size_t kTagFieldCount = 7;
inline constexpr std::array<TagField, kTagFieldCount> kTagFields = {
    TagField::Title, TagField::Artist,  TagField::Album, TagField::Year,
    TagField::Genre, TagField::Comment, TagField::Track};

// What a field is on each side.
struct TagFieldSpec {
    // Lower case, as the command line, the dry run and the controls' names spell it.
    const char* name;
    // As the settings file's keys and the pages' labels spell it.
    const char* keyName;
    // Its text field in an ID3v1.1 tag (0 to 4, in their order on disk); -1 for the genre
    // and the track, which are bytes of their own.
    int id3v1Slot;
    // The ID3v2 frame it is shown from (the year of a v2.3 tag: TYER, with TDAT and TIME).
    const char* id3v2Frame;
    // The number of its placeholder in name formats (<Artist> is 1, shortcut "*1").
    int placeholder;
};
const TagFieldSpec& tagFieldSpec(TagField field);

inline QLatin1String tagFieldName(TagField field) {
    return QLatin1String(tagFieldSpec(field).name);
}
// The field of a lower-case name, or none.
std::optional<TagField> tagFieldNamed(QStringView name);
// The field of a name-format placeholder number, or none (<Ignore>, or no placeholder).
std::optional<TagField> tagFieldOfPlaceholder(int placeholder);

// One value of T for each field, reached by the field.
template <typename T> struct TagFieldArray {
    std::array<T, kTagFieldCount> items{};

    constexpr T& operator[](TagField f) { return items[size_t(f)]; }
    constexpr const T& operator[](TagField f) const { return items[size_t(f)]; }
    void fill(const T& value) { items.fill(value); }
};

// Which of a file's two tags an operation works on: the tag of the list shown.
using TagSide = TrackList;

// One text per field. For the ID3v1.1 tag the genre is read as a genre name and the track
// as the number at its start.
struct TagFieldTexts {
    std::array<QString, kTagFieldCount> texts;

    QString& operator[](TagField f) { return texts[size_t(f)]; }
    const QString& operator[](TagField f) const { return texts[size_t(f)]; }

    static TagFieldTexts of(const Id3v1Record& rec);
    static TagFieldTexts of(const Id3v2Record& rec);
};

// Which fields take part (a ticked and enabled box, a copy option that is on).
class TagFieldSet {
public:
    TagFieldSet() = default;
    static TagFieldSet all() { return TagFieldSet(std::bitset<kTagFieldCount>().set()); }
    static TagFieldSet none() { return TagFieldSet(); }

    TagFieldSet& set(TagField f, bool on = true) {
        m_bits.set(size_t(f), on);
        return *this;
    }
    bool has(TagField f) const { return m_bits.test(size_t(f)); }
    bool isEmpty() const { return m_bits.none(); }
    friend bool operator==(const TagFieldSet&, const TagFieldSet&) = default;

private:
    explicit TagFieldSet(std::bitset<kTagFieldCount> bits) : m_bits(bits) {}
    std::bitset<kTagFieldCount> m_bits;
};

// One field to write and its text.
struct FieldWrite {
    TagField field;
    QString text;

    friend bool operator==(const FieldWrite&, const FieldWrite&) = default;
};
