#include "gui/pages/TagPage.h"

#include "core/naming/Notifier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// All, None and Invert walk the fields in this order.
constexpr std::array<EditField, EditFieldCount> kWalkOrder = {
    FieldArtist, FieldTitle, FieldAlbum, FieldYear, FieldGenre, FieldComment, FieldTrack};

// The edits whose changes checkModified looks at (the genre has its own mark).
constexpr std::array<EditField, 6> kTrackedEdits = {FieldTrack, FieldComment, FieldArtist,
                                                    FieldAlbum, FieldYear,    FieldTitle};

const char* const kFieldNames[EditFieldCount] = {"title", "artist",  "album", "year",
                                                 "genre", "comment", "track"};
const char* const kKeyNames[EditFieldCount] = {"Title", "Artist",  "Album", "Year",
                                               "Genre", "Comment", "Track"};
} // namespace

TagPage::TagPage(QWidget* parent) : QWidget(parent) {}

const std::array<EditField, EditFieldCount>& TagPage::tagBoxOrder() {
    return kWalkOrder;
}

QString TagPage::tagBoxKeyName(EditField field) {
    return QLatin1String(kKeyNames[field]);
}

bool TagPage::isFieldWritten(EditField field) const {
    return m_checks[field]->isEnabled() && m_checks[field]->isChecked();
}

QCheckBox* TagPage::makeCheck(EditField field) {
    auto* check = new QCheckBox(this);
    check->setObjectName(QLatin1String(kFieldNames[field]) + QStringLiteral("Check"));
    check->setChecked(true);
    check->setToolTip(QStringLiteral("Write this field"));
    // Only the box itself, so that a click anywhere on the control toggles it.
    check->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_checks[field] = check;
    // A ticked box goes with an editable field.
    connect(check, &QCheckBox::clicked, this, [this, field](bool checked) {
        if (m_controls[field])
            m_controls[field]->setEnabled(checked);
    });
    return check;
}

void TagPage::registerControl(EditField field, QWidget* control) {
    const QString suffix =
        qobject_cast<QComboBox*>(control) ? QStringLiteral("Combo") : QStringLiteral("Edit");
    control->setObjectName(QLatin1String(kFieldNames[field]) + suffix);
    control->installEventFilter(this);
    m_controls[field] = control;
}

QLayout* TagPage::makeButtonRow() {
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    const struct {
        const char* text;
        const char* name;
        std::function<void()> action;
    } buttons[] = {
        {"Case", "caseButton", [this] { correctCaseOfFields(); }},
        {"Empty", "emptyButton", [this] { emptyFields(); }},
        {"All", "allButton", [this] { setAllFieldChecks(true); }},
        {"None", "noneButton", [this] { setAllFieldChecks(false); }},
        {"Invert", "invertButton", [this] { invertFieldChecks(); }},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QLatin1String(b.text), this);
        button->setObjectName(QLatin1String(b.name));
        button->setAutoDefault(false);
        const int width = button->fontMetrics().horizontalAdvance(button->text()) + 16;
        button->setMinimumWidth(width);
        button->setMaximumWidth(width + 8);
        connect(button, &QPushButton::clicked, this, b.action);
        row->addWidget(button);
    }
    return row;
}

void TagPage::setFieldState(EditField field, bool checked) {
    m_checks[field]->setChecked(checked);
    m_controls[field]->setEnabled(checked);
}

void TagPage::setAllFieldChecks(bool checked) {
    for (EditField field : kWalkOrder) {
        if (m_checks[field]->isEnabled())
            setFieldState(field, checked);
    }
}

void TagPage::invertFieldChecks() {
    // The flip follows whether the field is editable, not the box.
    for (EditField field : kWalkOrder) {
        if (m_checks[field]->isEnabled())
            setFieldState(field, !m_controls[field]->isEnabled());
    }
}

void TagPage::setTagBoxState(EditField field, bool checked) {
    setFieldState(field, checked);
}

static EditField fieldOfNumber(int fieldNumber) {
    switch (fieldNumber) {
    case 1:
        return FieldArtist;
    case 2:
        return FieldTitle;
    case 3:
        return FieldAlbum;
    case 4:
        return FieldYear;
    case 5:
        return FieldComment;
    case 6:
        return FieldTrack;
    default:
        return EditFieldCount;
    }
}

void TagPage::lockFormatField(int fieldNumber) {
    if (fieldNumber == 0)
        return;
    const EditField field = fieldOfNumber(fieldNumber);
    if (field == EditFieldCount) {
        notify(QStringLiteral("Error disabling tag windows"));
        return;
    }
    m_controls[field]->setEnabled(false);
    m_checks[field]->setEnabled(false);
    m_checks[field]->setChecked(false);
}

void TagPage::unlockFormatField(int fieldNumber) {
    if (fieldNumber == 0)
        return;
    const EditField field = fieldOfNumber(fieldNumber);
    if (field == EditFieldCount) {
        notify(QStringLiteral("Error enabling tag windows"));
        return;
    }
    m_controls[field]->setEnabled(true);
    m_checks[field]->setEnabled(true);
    m_checks[field]->setChecked(true);
}

QString TagPage::fieldText(EditField field) const {
    QWidget* control = m_controls[field];
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    return {};
}

void TagPage::setFieldText(EditField field, const QString& text) {
    QWidget* control = m_controls[field];
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->setPlainText(text);
        plain->document()->setModified(false);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable())
            combo->setEditText(text);
        else
            selectGenreEntry(combo, text);
    }
}

void TagPage::markEdited(EditField field) {
    QWidget* control = m_controls[field];
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setModified(true);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->document()->setModified(true);
}

bool TagPage::isEdited(EditField field) const {
    QWidget* control = m_controls[field];
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return line->isModified();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->document()->isModified();
    return false;
}

void TagPage::clearChangeMarks() {
    m_genreChanged = false;
    for (EditField field : kTrackedEdits) {
        QWidget* control = m_controls[field];
        if (auto* line = qobject_cast<QLineEdit*>(control))
            line->setModified(false);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
            plain->document()->setModified(false);
    }
}

bool TagPage::checkModified() {
    if (m_ignoreChanges) {
        m_modified = false;
    } else {
        m_modified = m_genreChanged;
        for (EditField field : kTrackedEdits)
            m_modified = m_modified || isEdited(field);
    }
    clearChangeMarks();
    m_ignoreChanges = false;
    return m_modified;
}

void TagPage::correctCaseOfFields() {
    if (!m_caseCorrector) {
        notify(QStringLiteral("Correct Case is not available yet."));
        return;
    }
    storeFields();
    for (EditField field : {FieldTitle, FieldArtist, FieldAlbum, FieldComment}) {
        setFieldText(field, m_caseCorrector(fieldText(field)));
        markEdited(field);
    }
    storeFields();
}

void TagPage::notify(const QString& text) {
    if (m_notifier)
        m_notifier->message(text);
}

void TagPage::selectGenreEntry(QComboBox* box, const QString& name) {
    // The first entry that begins with the name, ignoring case, as a list box search does.
    int found = -1;
    if (!name.isEmpty()) {
        for (int i = 0; i < box->count(); ++i) {
            if (box->itemText(i).startsWith(name, Qt::CaseInsensitive)) {
                found = i;
                break;
            }
        }
    }
    box->setCurrentIndex(found);
}

bool TagPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QPlainTextEdit*>(watched)) {
        // Ctrl+Enter types a line break here instead of reaching the window's Play key.
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & Qt::ControlModifier)) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // In a multi-line field Ctrl+Enter types the line break.
            auto* plain = qobject_cast<QPlainTextEdit*>(watched);
            if (plain && (key->modifiers() & Qt::ControlModifier)) {
                plain->insertPlainText(QStringLiteral("\n"));
                return true;
            }
            if (!(key->modifiers() & Qt::ControlModifier)) {
                Q_EMIT writeRequested();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TagPage::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & Qt::ControlModifier)) {
        Q_EMIT writeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}
