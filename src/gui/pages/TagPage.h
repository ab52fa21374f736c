#pragma once

#include "core/batch/PageFields.h"
#include "core/batch/TagOperations.h"

#include <QWidget>
#include <array>
#include <functional>

class INotifier;
class QCheckBox;
class QComboBox;
class QLayout;

// The fields of an edit page, each with the check box that marks it for writing.
enum EditField {
    FieldTitle,
    FieldArtist,
    FieldAlbum,
    FieldYear,
    FieldGenre,
    FieldComment,
    FieldTrack,
    EditFieldCount
};

// How a page shows a field: a one-line edit of at most `limit` characters (no limit when
// negative) that takes only digits when `digitsOnly`, or an edit of several lines.
struct FieldShape {
    int limit = -1;
    bool digitsOnly = false;
    bool multiLine = false;
};
using FieldShapes = std::array<FieldShape, EditFieldCount>;

// What the two edit pages share: the fields laid out alike, per-field check boxes that
// enable their fields, the All, None, Invert, Empty and Case buttons, the format locks,
// the change tracking and the stored texts. Each page keeps the track and the genre in
// its own form and says how its fields are shown.
class TagPage : public QWidget {
    Q_OBJECT
public:
    TagPage(TagSide side, QWidget* parent = nullptr);

    // The tag this page edits.
    TagSide side() const { return m_side; }

    // Set at start, after a load and after Write Tags: the next checkModified reports
    // no change whatever was edited in between.
    bool m_ignoreChanges = true;
    bool m_modified = false;
    bool m_genreChanged = false;

    // The texts as last stored from the controls.
    QString m_album, m_artist, m_comment, m_title, m_year;

    QCheckBox* fieldCheck(EditField field) const { return m_checks[field]; }
    QWidget* fieldControl(EditField field) const { return m_controls[field]; }
    // A field takes part in a write only when its box is enabled and ticked.
    bool isFieldWritten(EditField field) const;

    // Whether the fields changed since they were last filled; clears the marks.
    bool checkModified();
    void setAllFieldChecks(bool checked);
    void invertFieldChecks();
    // Clears every field (the genre becomes "Other"); counts as an edit.
    void emptyFields();
    void correctCaseOfFields();

    // Shows one row's texts (all empty for no row) and clears the change marks.
    void fillFromRow(const PageFieldTexts& row);
    // What a write takes from this page: the fields whose boxes are enabled and ticked
    // and the stored values.
    FieldWriteInput writeInput() const;

    // A field that a name format fills is taken from the user when locked (disabled,
    // unticked) and given back when not (enabled, ticked). Field numbers: 1 Artist,
    // 2 Title, 3 Album, 4 Year, 5 Comment, 6 Track; 0 is nothing.
    void setFormatLock(int fieldNumber, bool locked);

    // The box states in the order the settings file keeps them.
    static const std::array<EditField, EditFieldCount>& tagBoxOrder();
    static QString tagBoxKeyName(EditField field); // "Artist", "Title", ...
    void setTagBoxState(EditField field, bool checked);

    // Moves the controls into the page's values, each text within its limit; false when
    // one was refused.
    bool storeFields();
    // Forgets the user's edits as far as checkModified is concerned.
    void clearChangeMarks();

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
    // texts (Empty gives no track and "Other"), stored from the controls (false when
    // refused), shown, and given to a write.
    virtual void fillTrackAndGenre(const QString& track, const QString& genre) = 0;
    virtual bool storeTrackAndGenre() = 0;
    virtual void showTrackAndGenre() = 0;
    virtual void writeTrackAndGenre(FieldWriteInput& input) const = 0;

    QString fieldText(EditField field) const;
    void setFieldText(EditField field, const QString& text);
    void notify(const QString& text);
    static void selectGenreEntry(QComboBox* box, const QString& name);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The field's value control and its box, named after the field ("titleEdit",
    // "titleCheck").
    QWidget* makeControl(EditField field, const FieldShape& shape);
    QCheckBox* makeCheck(EditField field);
    void setUpGenreBox(bool typed);
    void registerControl(EditField field, QWidget* control);
    QLayout* makeButtonRow();
    void setFieldState(EditField field, bool checked);
    void markEdited(EditField field);
    bool isEdited(EditField field) const;
    // The control's text cut to the field's limit.
    QString storedText(EditField field) const;

    TagSide m_side;
    FieldShapes m_shapes{};
    QComboBox* m_genreBox = nullptr;
    std::array<QCheckBox*, EditFieldCount> m_checks{};
    std::array<QWidget*, EditFieldCount> m_controls{};
    INotifier* m_notifier = nullptr;
    std::function<QString(const QString&)> m_caseCorrector;
};
