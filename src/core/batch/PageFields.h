#pragma once

#include "core/tags/TrackRecords.h"
#include "core/tags/TrackStore.h"

#include <QList>
#include <QString>
#include <array>
#include <bitset>
#include <optional>

// The seven tag fields, in the order the edit pages' writers run them.
enum class PageField { Title, Artist, Album, Year, Comment, Genre, Track };

inline constexpr std::array<PageField, 7> kPageFields = {
    PageField::Title,   PageField::Artist, PageField::Album, PageField::Year,
    PageField::Comment, PageField::Genre,  PageField::Track};

// The field's lower-case name ("title", "artist", ...), as the command line and the dry
// run spell it; the field of such a name, or none.
QLatin1String pageFieldName(PageField field);
std::optional<PageField> pageFieldNamed(QStringView name);

// One text per field. For the ID3v1.1 tag the genre is read as a genre name and the track
// as the number at its start.
struct PageFieldTexts {
    std::array<QString, 7> texts;

    QString& operator[](PageField f) { return texts[size_t(f)]; }
    const QString& operator[](PageField f) const { return texts[size_t(f)]; }

    static PageFieldTexts of(const Id3v1Record& rec);
    static PageFieldTexts of(const Id3v2Record& rec);
};

// Which fields take part (a ticked and enabled box, a copy option that is on).
class PageFieldSet {
public:
    PageFieldSet() = default;
    static PageFieldSet all() { return PageFieldSet(std::bitset<7>().set()); }
    static PageFieldSet none() { return PageFieldSet(); }

    PageFieldSet& set(PageField f, bool on = true) {
        m_bits.set(size_t(f), on);
        return *this;
    }
    bool has(PageField f) const { return m_bits.test(size_t(f)); }
    bool isEmpty() const { return m_bits.none(); }
    friend bool operator==(const PageFieldSet&, const PageFieldSet&) = default;

private:
    explicit PageFieldSet(std::bitset<7> bits) : m_bits(bits) {}
    std::bitset<7> m_bits;
};

// One field to write and its text.
struct PageFieldWrite {
    PageField field;
    QString text;
};

// Which of a file's two tags an operation works on: the tag of the list shown.
using TagSide = TrackList;
