// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/TagOperations.h"
#include "core/tags/TagField.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class INotifier;
class QCheckBox;
class QComboBox;
class QLayout;

// How a page shows a field: a one-line edit of at most `limit` characters (no limit when
// negative) that takes only the characters `allowed` matches when given, or an edit of
// several lines.
struct FieldShape {
    int limit = -1;
    const char* allowed = nullptr; // a regular expression for the whole text, or none
    bool multiLine = false;
};
using FieldShapes = TagFieldArray<FieldShape>;

// What the two edit pages share: the fields laid out alike, per-field check boxes that
// enable their fields, the All, None, Invert, Empty and Case buttons, the format locks,
// the edit tracking and the stored texts. Each page keeps the track and the genre in
// its own form and says how its fields are shown.
//
// The page shows one file, or the values several files share: a field whose values
// differ is empty with a grey "(different values)". A write takes only the fields the
// user edited (typed into, picked, emptied or case-corrected) whose boxes are ticked, so
// nothing the user did not touch is ever written.
class TagPage : public QWidget {
    Q_OBJECT
public:
    TagPage(TagSide side, QWidget* parent = nullptr);

    // The tag this page edits.
    TagSide side() const { return m_side; }

    // The texts as last stored from the controls.
    QString m_album, m_artist, m_comment, m_title, m_year;

    QCheckBox* fieldCheck(TagField field) const { return m_checks[field]; }
    QWidget* fieldControl(TagField field) const { return m_controls[field]; }
    // A field takes part in a write only when its box is enabled and ticked.
    bool isFieldWritten(TagField field) const;

    // After a write that failed for a file: the edits stay, so that the write can be
    // tried again, and each edited field says that it was not written.
    void markEditsNotWritten();
    bool isMarkedNotWritten(TagField field) const { return m_notWritten[field]; }

    // Whether the user edited a field since the page was last filled.
    bool hasEdits() const;
    bool isEdited(TagField field) const { return m_edited[field]; }
    void setAllFieldChecks(bool checked);
    void invertFieldChecks();
    // Clears every field (the genre becomes "Other"); counts as an edit of each.
    void emptyFields();
    void correctCaseOfFields();

    // Shows one row's texts (all empty for no row) and forgets the edits.
    void fillFromRow(const TagFieldTexts& row);
    // Shows what the rows share; a field whose values differ shows "(different values)".
    void fillFromRows(const QList<TagFieldTexts>& rows);
    // What a write takes from this page: the edited fields whose boxes are enabled and
    // ticked, and the stored values.
    FieldWriteInput writeInput() const;

    // A field that a name format fills is taken from the user when locked (disabled,
    // unticked) and given back when not (enabled, ticked).
    void setFormatLock(TagField field, bool locked);

    // The state of a field's box as the settings keep it.
    void setTagBoxState(TagField field, bool checked);

    // Moves the controls into the page's values, each text within its limit.
    void storeFields();

    void setNotifier(INotifier* notifier) { m_notifier = notifier; }
    // The case-correction rule the Case button applies; unset while none is available.
    void setCaseCorrector(std::function<QString(const QString&)> corrector) {
        m_caseCorrector = std::move(corrector);
    }

Q_SIGNALS:
    // Enter pressed in the page.
    void writeRequested();

protected:
    // Lays the fields out as both pages show them, each with its label and its box, the
    // buttons beside the track. The genre box is made first and so comes first in the
    // page's Tab order; a typed genre box takes texts that are not in the list.
    void buildFields(const FieldShapes& shapes, bool typedGenre);
    QComboBox* genreBox() const { return m_genreBox; }
    // Shows the stored values in the controls.
    void showValues();

    // The track and the genre, which each page keeps in its own form: taken from a row's
    // texts (Empty gives no track and "Other"), stored from the controls, shown, and given
    // to a write.
    virtual void fillTrackAndGenre(const QString& track, const QString& genre) = 0;
    virtual void storeTrackAndGenre() = 0;
    virtual void showTrackAndGenre() = 0;
    virtual void writeTrackAndGenre(FieldWriteInput& input) const = 0;

    QString fieldText(TagField field) const;
    void setFieldText(TagField field, const QString& text);
    void notify(const QString& text);
    // Marks a field edited by the user; forgetEdits clears every mark.
    void markEdited(TagField field);
    void forgetEdits() { m_edited.fill(false); }
    static void selectGenreEntry(QComboBox* box, const QString& name);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The field's value control and its box, named after the field ("titleEdit",
    // "titleCheck").
    QWidget* makeControl(TagField field, const FieldShape& shape);
    QCheckBox* makeCheck(TagField field);
    void setUpGenreBox(bool typed);
    void registerControl(TagField field, QWidget* control);
    QLayout* makeButtonRow();
    void setFieldState(TagField field, bool checked);
    // Marks a field as not written (bold, with the reason as its tip), or takes the mark.
    void showNotWritten(TagField field, bool notWritten);
    // Shows "(different values)" in an empty field whose files disagree, or nothing.
    void showDifferent(TagField field, bool different);
    // The control's text cut to the field's limit.
    QString storedText(TagField field) const;
    // The field whose control (or its line edit) this is; none for any other object.
    std::optional<TagField> fieldOfControl(const QObject* watched) const;
    // Whether Esc in this control puts its field back: the user changed what it showed.
    bool revertsOnEscape(const QObject* watched) const;
    // Shows the field as it was filled and forgets its edit.
    void revertField(TagField field);

    TagSide m_side;
    FieldShapes m_shapes{};
    QComboBox* m_genreBox = nullptr;
    TagFieldArray<QCheckBox*> m_checks{};
    TagFieldArray<QWidget*> m_controls{};
    INotifier* m_notifier = nullptr;
    std::function<QString(const QString&)> m_caseCorrector;
    TagFieldArray<bool> m_edited{};
    TagFieldArray<bool> m_notWritten{};
    // What each control showed when the page was last filled.
    TagFieldArray<QString> m_shownTexts{};
    bool m_filling = false; // controls are being filled: their changes are not edits
};
