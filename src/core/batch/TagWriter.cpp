// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/TagWriter.h"

#include "core/base/InputError.h"
#include "core/tags/GenreTable.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/Id3v2Texts.h"
#include "core/text/LeadingNumber.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString trackRangeText() {
    return QCoreApplication::translate("TagWriter", "Please enter an integer between 0 and 255.");
}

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

id3v1::Id3v1Edit v1Edit(const QList<FieldWrite>& writes) {
    id3v1::Id3v1Edit edit;
    for (const FieldWrite& w : writes) {
        if (tagFieldSpec(w.field).id3v1Slot >= 0)
            edit.setText(w.field, w.text);
        else if (w.field == TagField::Genre)
            edit.genre = v1Genre(w.text);
        else if (const auto track = v1Track(w.text))
            edit.track = track;
        else
            throw InputError(trackRangeText());
    }
    return edit;
}

// Each field once, with the last text given for it: a field is compared with the file
// before any is written, so an earlier text must not stand beside a later one.
QList<FieldWrite> lastTextPerField(const QList<FieldWrite>& writes) {
    QList<FieldWrite> last;
    for (const FieldWrite& w : writes) {
        auto same = std::find_if(last.begin(), last.end(),
                                 [&](const FieldWrite& seen) { return seen.field == w.field; });
        if (same != last.end())
            same->text = w.text;
        else
            last.append(w);
    }
    return last;
}

} // namespace

TagWriteResult writeTagFields(const QString& path, TagSide side, const QList<FieldWrite>& given) {
    const QList<FieldWrite> writes = lastTextPerField(given);
    if (writes.isEmpty())
        return {};
    if (side == TagSide::Id3v1)
        return id3v1::writeFields(path, v1Edit(writes));
    return writeId3v2Fields(path, writes);
}

std::optional<QString> fieldWriteProblem(TagSide side, const QList<FieldWrite>& writes) {
    for (const FieldWrite& w : writes) {
        if (side == TagSide::Id3v1) {
            if (w.field == TagField::Track && !v1Track(w.text))
                return trackRangeText();
            continue;
        }
        if (w.field == TagField::Track)
            if (auto problem = id3v2TrackProblem(w.text))
                return problem;
        if (w.field == TagField::Year)
            if (auto problem = id3v2YearProblem(w.text))
                return problem;
    }
    return std::nullopt;
}

QList<FieldWrite> selectedWrites(const TagFieldTexts& texts, const TagFieldSet& fields) {
    QList<FieldWrite> writes;
    for (TagField f : kTagFields) {
        if (fields.has(f))
            writes.append({f, texts[f]});
    }
    return writes;
}
