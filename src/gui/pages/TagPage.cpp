// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/pages/TagPage.h"

#include "core/naming/Notifier.h"
#include "core/tags/GenreTable.h"
#include "core/text/CorrectCase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace {
// Where a field sits: its label in `column` of `row`, its control right of it over
// `span` columns, its box right of the control.
struct FieldSpot {
    TagField field;
    const char* label; // untranslated
    int row;
    int column;
    int span;
};
// The grid has columns 0 to 5. Title has its control in 1 to 4 and its box in 5; Year has its
// control in 1 and its box in 2, which leaves 3, 4 and 5 for the label, control and box of Genre,
// so the right-hand boxes line up. Track ends at column 2, and the button row fills 3 to 5 beside
// it.
constexpr FieldSpot kSpots[] = {
    {TagField::Title, QT_TRANSLATE_NOOP("TagPage", "Title"), 0, 0, 4},
    {TagField::Artist, QT_TRANSLATE_NOOP("TagPage", "Artist"), 1, 0, 4},
    {TagField::Album, QT_TRANSLATE_NOOP("TagPage", "Album"), 2, 0, 4},
    {TagField::Year, QT_TRANSLATE_NOOP("TagPage", "Year"), 3, 0, 1},
    {TagField::Genre, QT_TRANSLATE_NOOP("TagPage", "Genre"), 3, 3, 1},
    {TagField::Comment, QT_TRANSLATE_NOOP("TagPage", "Comment"), 4, 0, 4},
    {TagField::Track, QT_TRANSLATE_NOOP("TagPage", "Track"), 5, 0, 1}};

// The five texts both pages store alike; the track and the genre are each page's own.
constexpr std::pair<TagField, QString TagPage::*> kStoredTexts[] = {
    {TagField::Title, &TagPage::m_title},
    {TagField::Artist, &TagPage::m_artist},
    {TagField::Album, &TagPage::m_album},
    {TagField::Year, &TagPage::m_year},
    {TagField::Comment, &TagPage::m_comment}};
} // namespace

// Builds no controls yet. The page's own constructor calls buildFields with its shapes and then
// showValues, which needs the page's showTrackAndGenre; a virtual call from this constructor would
// not reach it.
TagPage::TagPage(TagSide side, QWidget* parent) : QWidget(parent), m_side(side) {}

// Has to run before anything that reads m_controls or m_checks, such as showValues or writeInput.
// The shapes are kept because storedText needs the limits later.
void TagPage::buildFields(const FieldShapes& shapes, bool typedGenre) {
    m_shapes = shapes;
    m_genreBox = new QComboBox(this);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(4);
    for (const FieldSpot& spot : kSpots) {
        const QString name = tr(spot.label);
        auto* label = new QLabel(name, this);
        grid->addWidget(label, spot.row, spot.column, Qt::AlignRight);
        QWidget* control = m_genreBox;
        if (spot.field == TagField::Genre)
            setUpGenreBox(typedGenre);
        else
            control = makeControl(spot.field, shapes[spot.field]);
        label->setBuddy(control);
        control->setAccessibleName(name);
        if (spot.field == TagField::Year || spot.field == TagField::Track) {
            // Short values keep a short box, whatever the window's width.
            control->setFixedWidth(
                control->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) + 16);
            grid->addWidget(control, spot.row, spot.column + 1, 1, spot.span, Qt::AlignLeft);
        } else {
            grid->addWidget(control, spot.row, spot.column + 1, 1, spot.span);
        }
        QCheckBox* check = makeCheck(spot.field);
        check->setAccessibleName(tr("Write %1").arg(name));
        grid->addWidget(check, spot.row, spot.column + 1 + spot.span);
    }
    grid->addLayout(makeButtonRow(), 5, 3, 1, 3, Qt::AlignRight);
    // Column 1 takes the spare width and the empty row 6 the spare height, so the fields stay
    // together at the top.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);
}

QWidget* TagPage::makeControl(TagField field, const FieldShape& shape) {
    if (shape.multiLine) {
        auto* plain = new QPlainTextEdit(this);
        registerControl(field, plain);
        plain->setTabChangesFocus(true);
        plain->setFixedHeight(plain->fontMetrics().lineSpacing() * 2 + 12);
        // textChanged also fires for text set by code, so m_filling tells a fill from the user's
        // typing.
        connect(plain, &QPlainTextEdit::textChanged, this, [this, field] {
            if (!m_filling)
                markEdited(field);
        });
        return plain;
    }
    auto* edit = new QLineEdit(this);
    // The length limit also cuts text set by code, whereas the validator below only holds back
    // typing.
    if (shape.limit >= 0)
        edit->setMaxLength(shape.limit);
    registerControl(field, edit);
    if (shape.allowed && *shape.allowed)
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QString::fromLatin1(shape.allowed)), edit));
    // textEdited fires for the user's changes only, so this needs no test of m_filling.
    connect(edit, &QLineEdit::textEdited, this, [this, field] { markEdited(field); });
    return edit;
}

void TagPage::setUpGenreBox(bool typed) {
    if (typed) {
        // The inner line edit exists only once the box is editable, so this comes before its
        // filter and signal are set up.
        m_genreBox->setEditable(true);
        m_genreBox->setInsertPolicy(QComboBox::NoInsert);
    }
    registerControl(TagField::Genre, m_genreBox);
    connect(m_genreBox, &QComboBox::activated, this, [this] { markEdited(TagField::Genre); });
    if (typed) {
        // While the user types, the keys go to the inner line edit and not to the box, so the
        // filter registered on the box alone would miss Esc and Enter.
        m_genreBox->lineEdit()->installEventFilter(this);
        connect(m_genreBox->lineEdit(), &QLineEdit::textEdited, this,
                [this] { markEdited(TagField::Genre); });
    }
    QStringList names = genreNames();
    // Sorting puts a name ahead of longer names that begin with it, so selectGenreEntry, which
    // takes the first match, meets "Rock" before "Rock & Roll".
    names.sort(Qt::CaseInsensitive);
    m_genreBox->addItems(names);
    m_genreBox->setMaxVisibleItems(12);
    m_genreBox->setMinimumContentsLength(14);
}

void TagPage::showValues() {
    for (const auto& [field, text] : kStoredTexts)
        setFieldText(field, this->*text);
    showTrackAndGenre();
}

QString TagPage::storedText(TagField field) const {
    const int limit = m_shapes[field].limit;
    const QString text = fieldText(field);
    // A line edit already keeps to its limit, but a multi-line control has none of its own. A
    // negative limit means no limit.
    return limit < 0 ? text : text.left(limit);
}

void TagPage::storeFields() {
    // writeInput reads these members and not the controls, so typed text has to be stored here
    // before it can be written.
    for (const auto& [field, text] : kStoredTexts)
        this->*text = storedText(field);
    storeTrackAndGenre();
}

void TagPage::fillFromRow(const TagFieldTexts& row) {
    fillFromRows({row});
}

void TagPage::fillFromRows(const QList<TagFieldTexts>& rows) {
    // No rows at all show as empty texts. With the titles A and B in two rows, the title counts as
    // different and is cleared, while an artist both rows share stays.
    TagFieldTexts shared = rows.isEmpty() ? TagFieldTexts() : rows.first();
    TagFieldArray<bool> different{};
    for (TagField field : kTagFields) {
        for (const TagFieldTexts& row : rows)
            different[field] = different[field] || row[field] != shared[field];
        if (different[field])
            shared[field].clear();
    }
    m_filling = true;
    // showNotWritten and showDifferent both set the tooltip, so the old marks are all cleared here
    // and the grey text is put on again after the fill.
    for (TagField field : kTagFields) {
        showNotWritten(field, false);
        showDifferent(field, false);
    }
    for (const auto& [field, text] : kStoredTexts)
        this->*text = shared[field];
    fillTrackAndGenre(shared[TagField::Track], shared[TagField::Genre]);
    showValues();
    // Has to follow the fill, which may choose a genre entry: Id3v1Page turns the cleared genre
    // into "Other", and showDifferent deselects it again so that the grey text shows.
    for (TagField field : kTagFields) {
        if (different[field])
            showDifferent(field, true);
    }
    m_filling = false;
    m_edited.fill(false);
    // Read back from the controls and not taken from the rows, so a text cut to its limit does not
    // look changed when Esc compares it.
    for (TagField field : kTagFields)
        m_shownTexts[field] = fieldText(field);
}

void TagPage::showDifferent(TagField field, bool different) {
    const QString text = different ? tr("(different values)") : QString();
    QWidget* control = m_controls[field];
    // The Year and Track boxes are too narrow to show the grey text whole.
    control->setToolTip(text);
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setPlaceholderText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->setPlaceholderText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable()) {
            combo->lineEdit()->setPlaceholderText(text);
        } else if (different) {
            combo->setPlaceholderText(text);
            // A box that takes no typing shows its placeholder only while no entry is chosen.
            combo->setCurrentIndex(-1);
        }
    }
}

// The edited flags stay set, so the next writeInput ticks these fields again if their boxes allow
// it. The bold type goes with the next fill.
void TagPage::markEditsNotWritten() {
    for (TagField field : kTagFields) {
        if (m_edited[field])
            showNotWritten(field, true);
    }
}

void TagPage::showNotWritten(TagField field, bool notWritten) {
    m_notWritten[field] = notWritten;
    QWidget* control = m_controls[field];
    QFont font = control->font();
    font.setBold(notWritten);
    control->setFont(font);
    control->setToolTip(notWritten ? tr("Not written to every file: the Status "
                                        "column says why. Write Tags tries again.")
                                   : QString());
}

void TagPage::emptyFields() {
    for (const auto& [field, text] : kStoredTexts)
        (this->*text).clear();
    m_filling = true;
    fillTrackAndGenre(QString(), QStringLiteral("Other"));
    showValues();
    m_filling = false;
    // Fields that already looked empty are marked too: a field with different values in several
    // rows shows no text, yet emptying has to reach those rows as well.
    for (TagField field : kTagFields)
        markEdited(field);
}

// Counts edits in fields whose box is unticked too, unlike writeInput.
bool TagPage::hasEdits() const {
    return std::find(m_edited.items.begin(), m_edited.items.end(), true) != m_edited.items.end();
}

FieldWriteInput TagPage::writeInput() const {
    FieldWriteInput input;
    input.side = m_side;
    // A field is ticked for writing only if its box is enabled and checked and its text was
    // edited. The values are filled in for the other fields as well, so the tick and not an empty
    // value decides what is written.
    for (TagField field : kTagFields)
        input.ticked.set(field, isFieldWritten(field) && m_edited[field]);
    for (const auto& [field, text] : kStoredTexts)
        input.values[field] = this->*text;
    // Comes last because the page may take back a tick: Id3v1Page unticks the genre when it has no
    // index in the table.
    writeTrackAndGenre(input);
    return input;
}

bool TagPage::isFieldWritten(TagField field) const {
    // setFormatLock disables the box, so a locked field does not count as written whatever its
    // tick says.
    return m_checks[field]->isEnabled() && m_checks[field]->isChecked();
}

QCheckBox* TagPage::makeCheck(TagField field) {
    auto* check = new QCheckBox(this);
    check->setObjectName(tagFieldName(field) + QStringLiteral("Check"));
    check->setChecked(true);
    check->setToolTip(tr("Write this field"));
    // Only the box itself, so that a click anywhere on the control toggles it.
    check->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_checks[field] = check;
    // A ticked box goes with an editable field.
    connect(check, &QCheckBox::clicked, this, [this, field](bool checked) {
        // setChecked does not emit clicked, so code that changes a tick goes through
        // setFieldState, which sets the control as well.
        if (m_controls[field])
            m_controls[field]->setEnabled(checked);
    });
    return check;
}

// Enters the control in m_controls, where fieldText, setFieldText and fieldOfControl look it up,
// and puts it under the page's event filter. The name suffix follows from the control's class.
void TagPage::registerControl(TagField field, QWidget* control) {
    const QString suffix =
        qobject_cast<QComboBox*>(control) ? QStringLiteral("Combo") : QStringLiteral("Edit");
    control->setObjectName(tagFieldName(field) + suffix);
    control->installEventFilter(this);
    m_controls[field] = control;
}

// The row is made without a parent; addLayout in buildFields takes ownership of it.
QLayout* TagPage::makeButtonRow() {
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    const struct {
        const char* text;
        const char* name;
        std::function<void()> action;
    } buttons[] = {
        {QT_TR_NOOP("Case"), "caseButton", [this] { correctCaseOfFields(); }},
        {QT_TR_NOOP("Empty"), "emptyButton", [this] { emptyFields(); }},
        {QT_TR_NOOP("All"), "allButton", [this] { setAllFieldChecks(true); }},
        {QT_TR_NOOP("None"), "noneButton", [this] { setAllFieldChecks(false); }},
        {QT_TR_NOOP("Invert"), "invertButton", [this] { invertFieldChecks(); }},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(tr(b.text), this);
        button->setObjectName(QLatin1String(b.name));
        // Keeps Enter from pressing the button when the page sits in a dialog.
        button->setAutoDefault(false);
        const int width = button->fontMetrics().horizontalAdvance(button->text()) + 16;
        button->setMinimumWidth(width);
        button->setMaximumWidth(width + 8);
        // The connection keeps its own copy of the action, so it outlives the local array.
        connect(button, &QPushButton::clicked, this, b.action);
        row->addWidget(button);
    }
    return row;
}

void TagPage::setFieldState(TagField field, bool checked) {
    m_checks[field]->setChecked(checked);
    m_controls[field]->setEnabled(checked);
}

void TagPage::setAllFieldChecks(bool checked) {
    for (TagField field : kTagFields) {
        // Fields locked by setFormatLock have a disabled box and are passed over, so the All
        // button cannot make them editable.
        if (m_checks[field]->isEnabled())
            setFieldState(field, checked);
    }
}

void TagPage::invertFieldChecks() {
    // The flip follows whether the field is editable, not the box.
    for (TagField field : kTagFields) {
        if (m_checks[field]->isEnabled())
            setFieldState(field, !m_controls[field]->isEnabled());
    }
}

void TagPage::setTagBoxState(TagField field, bool checked) {
    setFieldState(field, checked);
}

// Unlocking ticks the box whatever it was before the lock; an earlier untick is not remembered.
void TagPage::setFormatLock(TagField field, bool locked) {
    m_controls[field]->setEnabled(!locked);
    m_checks[field]->setEnabled(!locked);
    m_checks[field]->setChecked(!locked);
}

QString TagPage::fieldText(TagField field) const {
    QWidget* control = m_controls[field];
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    // Also reached when the field has no control yet, since a cast of null gives null.
    return {};
}

void TagPage::setFieldText(TagField field, const QString& text) {
    QWidget* control = m_controls[field];
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->setPlainText(text);
        plain->document()->setModified(false);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // A box that takes no typing can only show its entries: a text that no entry begins with
        // leaves nothing chosen.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            selectGenreEntry(combo, text);
    }
}

void TagPage::markEdited(TagField field) {
    m_edited[field] = true;
}

void TagPage::correctCaseOfFields() {
    // Until the window hands over the settings' word lists, the default ones apply.
    std::function<QString(const QString&)> corrector = m_caseCorrector;
    if (!corrector)
        corrector = [](const QString& text) { return correctCase(text, CaseWordLists()); };
    storeFields();
    // Holds back the textChanged handler of a multi-line comment. The four fields are marked by
    // hand instead, even where the correction changed nothing.
    m_filling = true;
    for (TagField field : {TagField::Title, TagField::Artist, TagField::Album, TagField::Comment}) {
        setFieldText(field, corrector(fieldText(field)));
        markEdited(field);
    }
    m_filling = false;
    // Brings the corrected texts into the members, where writeInput looks for them.
    storeFields();
}

void TagPage::notify(const QString& text) {
    if (m_notifier)
        m_notifier->message(text);
}

void TagPage::selectGenreEntry(QComboBox* box, const QString& name) {
    // The first entry that begins with the name, ignoring case, as a list box search does.
    int found = -1;
    // Every text begins with the empty string, so without this test an empty name would choose the
    // first genre.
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

std::optional<TagField> TagPage::fieldOfControl(const QObject* watched) const {
    for (TagField field : kTagFields) {
        const QWidget* control = m_controls[field];
        // The parent test catches the line edit inside an editable genre box.
        if (control && (watched == control || watched->parent() == control))
            return field;
    }
    return std::nullopt;
}

bool TagPage::revertsOnEscape(const QObject* watched) const {
    const std::optional<TagField> field = fieldOfControl(watched);
    // The texts are compared as well as the flag: a title changed from Abc to Abcd and back is
    // still marked as edited, but there is nothing to put back, so Esc goes on to the window.
    return field && m_edited[*field] && fieldText(*field) != m_shownTexts[*field];
}

void TagPage::revertField(TagField field) {
    // Setting the text of a multi-line field fires textChanged, which would mark it as edited
    // again. With the flag cleared at the end, writeInput leaves the field out.
    m_filling = true;
    setFieldText(field, m_shownTexts[field]);
    m_filling = false;
    m_edited[field] = false;
}

bool TagPage::eventFilter(QObject* watched, QEvent* event) {
    // Esc in a field the user changed puts back what it showed, instead of reaching the
    // window, whose Esc closes it and so would write the half-typed text.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
            revertsOnEscape(watched)) {
            // Accepting the ShortcutOverride makes Qt deliver Esc as an ordinary key press instead
            // of a shortcut. The field is put back on that second event, so both have to be
            // handled.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                revertField(*fieldOfControl(watched));
            return true;
        }
    }

    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QPlainTextEdit*>(watched)) {
        // Ctrl+Enter types a line break here instead of reaching the window's Play key.
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & Qt::ControlModifier)) {
            // Only claims the key; the line break is inserted when the key press itself arrives,
            // further down.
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
            // Enter without Ctrl asks for a write in a multi-line field too, and returning true
            // keeps the line break out of its text. Ctrl+Enter in a single-line field goes on to
            // the base class.
            if (!(key->modifiers() & Qt::ControlModifier)) {
                Q_EMIT writeRequested();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Takes the Enter keys that did not pass through the event filter, such as those a child without
// the filter leaves unhandled and Qt hands up to the page.
void TagPage::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & Qt::ControlModifier)) {
        Q_EMIT writeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}
