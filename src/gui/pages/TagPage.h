#pragma once

#include <QWidget>
#include <array>
#include <functional>

class INotifier;
class QCheckBox;
class QComboBox;
class QGridLayout;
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

// What the two edit pages share: per-field check boxes that enable their fields, the
// All, None, Invert, Empty and Case buttons, the format locks and the change tracking.
class TagPage : public QWidget {
    Q_OBJECT
public:
    explicit TagPage(QWidget* parent = nullptr);

    // Set at start, after a load and after Write Tags: the next checkModified reports
    // no change whatever was edited in between.
    bool m_ignoreChanges = true;
    bool m_modified = false;
    bool m_genreChanged = false;

    QCheckBox* fieldCheck(EditField field) const { return m_checks[field]; }
    QWidget* fieldControl(EditField field) const { return m_controls[field]; }
    // A field takes part in a write only when its box is enabled and ticked.
    bool isFieldWritten(EditField field) const;

    // Whether the fields changed since they were last filled; clears the marks.
    bool checkModified();
    void setAllFieldChecks(bool checked);
    void invertFieldChecks();
    virtual void emptyFields() = 0;
    void correctCaseOfFields();

    // A field that a name format fills is taken from the user (disabled, unticked) and
    // given back (enabled, ticked). Field numbers: 1 Artist, 2 Title, 3 Album, 4 Year,
    // 5 Comment, 6 Track; 0 is nothing.
    void lockFormatField(int fieldNumber);
    void unlockFormatField(int fieldNumber);

    // The box states in the order the settings file keeps them.
    static const std::array<EditField, EditFieldCount>& tagBoxOrder();
    static QString tagBoxKeyName(EditField field); // "Artist", "Title", ...
    void setTagBoxState(EditField field, bool checked);

    // Moves the controls into the page's values; false when one was refused.
    virtual bool storeFields() = 0;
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
    // The field's value control and its box, named after the field ("titleEdit",
    // "titleCheck").
    QCheckBox* makeCheck(EditField field);
    void registerControl(EditField field, QWidget* control);
    QLayout* makeButtonRow();
    QString fieldText(EditField field) const;
    void setFieldText(EditField field, const QString& text);
    void markEdited(EditField field);
    bool isEdited(EditField field) const;
    void notify(const QString& text);
    static void selectGenreEntry(QComboBox* box, const QString& name);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    std::array<QCheckBox*, EditFieldCount> m_checks{};
    std::array<QWidget*, EditFieldCount> m_controls{};

private:
    void setFieldState(EditField field, bool checked);

    INotifier* m_notifier = nullptr;
    std::function<QString(const QString&)> m_caseCorrector;
};
