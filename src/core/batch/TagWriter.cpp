#include "core/batch/TagWriter.h"

#include "core/base/InputError.h"
#include "core/tags/GenreTable.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/Id3v2Texts.h"
#include "core/text/LeadingNumber.h"

#include <algorithm>

namespace {

const QString kTrackRange = QStringLiteral("Please enter an integer between 0 and 255.");

// The ID3v1.1 track of a text: empty is no track (0); otherwise a number, or a number and
// a total as ID3v2 keeps them, of 0 to 255.
std::optional<int> v1Track(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    if (id3v2TrackProblem(trimmed))
        return std::nullopt;
    const qint64 n = leadingNumber(trimmed);
    return n <= 255 ? std::optional<int>(int(n)) : std::nullopt;
}

// The genre byte of a name in the table or of a number; none for any other text, which
// leaves the byte as it is.
std::optional<int> v1Genre(const QString& text) {
    const int index = genreIndex(text);
    if (index >= 0)
        return index;
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= 0 && n <= 255 ? std::optional<int>(n) : std::nullopt;
}

std::optional<Id3v1Field> v1TextField(PageField f) {
    switch (f) {
    case PageField::Title:
        return Id3v1Field::Title;
    case PageField::Artist:
        return Id3v1Field::Artist;
    case PageField::Album:
        return Id3v1Field::Album;
    case PageField::Year:
        return Id3v1Field::Year;
    case PageField::Comment:
        return Id3v1Field::Comment;
    case PageField::Genre:
    case PageField::Track:
        break;
    }
    return std::nullopt;
}

id3v1::Id3v1Edit v1Edit(const QList<PageFieldWrite>& writes) {
    id3v1::Id3v1Edit edit;
    for (const PageFieldWrite& w : writes) {
        if (const auto field = v1TextField(w.field))
            edit.texts[size_t(*field)] = w.text;
        else if (w.field == PageField::Genre)
            edit.genre = v1Genre(w.text);
        else if (const auto track = v1Track(w.text))
            edit.track = track;
        else
            throw InputError(kTrackRange);
    }
    return edit;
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

// Each field once, with the last text given for it: a field is compared with the file
// before any is written, so an earlier text must not stand beside a later one.
QList<PageFieldWrite> lastTextPerField(const QList<PageFieldWrite>& writes) {
    QList<PageFieldWrite> last;
    for (const PageFieldWrite& w : writes) {
        auto same = std::find_if(last.begin(), last.end(),
                                 [&](const PageFieldWrite& seen) { return seen.field == w.field; });
        if (same != last.end())
            same->text = w.text;
        else
            last.append(w);
    }
    return last;
}

} // namespace

TagWriteResult writeTagFields(const QString& path, TagSide side,
                              const QList<PageFieldWrite>& given) {
    const QList<PageFieldWrite> writes = lastTextPerField(given);
    if (writes.isEmpty())
        return {};
    if (side == TagSide::Id3v1)
        return id3v1::writeFields(path, v1Edit(writes));
    QList<Id3v2FieldText> fields;
    fields.reserve(writes.size());
    for (const PageFieldWrite& w : writes)
        fields.append({v2FieldOf(w.field), w.text});
    return writeId3v2Fields(path, fields);
}

std::optional<QString> fieldWriteProblem(TagSide side, const QList<PageFieldWrite>& writes) {
    for (const PageFieldWrite& w : writes) {
        if (side == TagSide::Id3v1) {
            if (w.field == PageField::Track && !v1Track(w.text))
                return kTrackRange;
            continue;
        }
        if (w.field == PageField::Track)
            if (auto problem = id3v2TrackProblem(w.text))
                return problem;
        if (w.field == PageField::Year)
            if (auto problem = id3v2YearProblem(w.text))
                return problem;
    }
    return std::nullopt;
}

QList<PageFieldWrite> selectedWrites(const PageFieldTexts& texts, const PageFieldSet& fields) {
    QList<PageFieldWrite> writes;
    for (PageField f : kPageFields) {
        if (fields.has(f))
            writes.append({f, texts[f]});
    }
    return writes;
}
