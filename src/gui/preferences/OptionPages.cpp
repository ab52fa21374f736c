// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/preferences/OptionPages.h"

#include "core/text/Id3v1CodePage.h"
#include "gui/controls/ColourSwatch.h"
#include "gui/lists/RowColours.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The page's one group box; its layout is `inner`.
template <typename Layout> Layout* groupOf(QWidget* page, const QString& title) {
    auto* group = new QGroupBox(title, page);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(group);
    // The stretch takes the spare height, so the group box stays at the top of the page.
    outer->addStretch(1);
    // Constructing the layout on the group installs it there. Widgets the callers create without a
    // parent become children of the group, and are owned by it, once they are added to this
    // layout.
    return new Layout(group);
}

QPushButton* pageButton(QWidget* page, const QString& text) {
    auto* button = new QPushButton(text, page);
    // A button in a dialog is auto-default unless told otherwise, and Enter in a line edit could
    // then press it.
    button->setAutoDefault(false);
    return button;
}

// The four word lists in the order of the page.
constexpr QString CaseWordLists::*kCaseWords[] = {
    &CaseWordLists::caseSymbols, &CaseWordLists::prefixWords, &CaseWordLists::upperWords,
    &CaseWordLists::lowerWords};

// The copy fields in the order of the page, and what their boxes say.
constexpr TagField kCopyFields[] = {TagField::Title, TagField::Artist,  TagField::Album,
                                    TagField::Year,  TagField::Comment, TagField::Genre,
                                    TagField::Track};
// Paired with kCopyFields by index, so a change of order has to be made in both. The texts are
// only marked for translation here; the CopyTagsPage constructor translates them with tr, which
// looks them up under the context named here.
const char* const kCopyFieldLabels[] = {
    QT_TRANSLATE_NOOP("CopyTagsPage", "Title"),   QT_TRANSLATE_NOOP("CopyTagsPage", "Artist"),
    QT_TRANSLATE_NOOP("CopyTagsPage", "Album"),   QT_TRANSLATE_NOOP("CopyTagsPage", "Year"),
    QT_TRANSLATE_NOOP("CopyTagsPage", "Comment"), QT_TRANSLATE_NOOP("CopyTagsPage", "Genre"),
    QT_TRANSLATE_NOOP("CopyTagsPage", "Track")};

// The colours in the order of the page: ID3v1.1 first, then ID3v2.x.
constexpr ColorRef ListColors::*kListColours[] = {
    &ListColors::evenBackground, &ListColors::evenText, &ListColors::noTagBackground,
    &ListColors::noTagText};

// Label i belongs to swatch i: 0 to 3 are the ID3v1.1 colours and 4 to 7 the ID3v2.x ones, each
// four in the order of kListColours.
const char* const kColourLabels[] = {
    QT_TRANSLATE_NOOP("ColoursPage", "Use this color for alternate files in the ID3v1.1 List:"),
    QT_TRANSLATE_NOOP("ColoursPage", "Use this color for text shown in the ID3v1.1 List:"),
    QT_TRANSLATE_NOOP("ColoursPage", "Color for untagged files in the ID3v1.1 List:"),
    QT_TRANSLATE_NOOP("ColoursPage", "Text color for untagged files in the ID3v1.1 List:"),
    QT_TRANSLATE_NOOP("ColoursPage", "Use this color for alternate files in the ID3v2.x List:"),
    QT_TRANSLATE_NOOP("ColoursPage", "Use this color for text shown in the ID3v2.x List:"),
    QT_TRANSLATE_NOOP("ColoursPage", "Color for untagged files in the ID3v2.x List:"),
    QT_TRANSLATE_NOOP("ColoursPage", "Text color for untagged files in the ID3v2.x List:"),
};
} // namespace

CaseWordsPage::CaseWordsPage(QWidget* parent) : PreferencesPage(parent) {
    auto* box = groupOf<QVBoxLayout>(this, tr("Correct Case/Clean Filenames options"));
    // Caption i describes the edit that show and save tie to kCaseWords[i], so the captions have
    // to keep that array's order.
    const char* const captions[] = {
        QT_TRANSLATE_NOOP("CaseWordsPage",
                          "Capitalize the next letter after the following symbols"),
        QT_TRANSLATE_NOOP("CaseWordsPage",
                          "Capitalize the next letter after the following Prefix words"),
        QT_TRANSLATE_NOOP("CaseWordsPage", "Always make these words UPPER case"),
        QT_TRANSLATE_NOOP("CaseWordsPage", "Always make these words lower case")};
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(tr(captions[i]));
        box->addWidget(caption);
        m_edits[size_t(i)] = new QLineEdit;
        m_edits[size_t(i)]->setObjectName(QStringLiteral("caseWordsEdit%1").arg(i));
        m_edits[size_t(i)]->setAccessibleName(tr(captions[i]));
        caption->setBuddy(m_edits[size_t(i)]);
        box->addWidget(m_edits[size_t(i)]);
        // The first edit holds symbols, written without separators; the other three hold words
        // separated by commas, hence the two hints.
        box->addWidget(new QLabel(
            i == 0 ? tr("Enter symbols in the box above, leaving no space in between each symbol")
                   : tr("Enter words in the box above, with a comma separating each word")));
    }
    QPushButton* defaults = pageButton(this, tr("Use Defaults"));
    defaults->setObjectName(QStringLiteral("caseDefaultsButton"));
    connect(defaults, &QPushButton::clicked, this, &CaseWordsPage::useDefaults);
    box->addWidget(defaults, 0, Qt::AlignLeft);
}

// Puts one set of lists into the edits, whether it comes from the settings or from the defaults.
// Only the controls change; the settings get the texts when save runs.
void CaseWordsPage::show(const CaseWordLists& lists) {
    for (size_t i = 0; i < m_edits.size(); ++i)
        m_edits[i]->setText(lists.*kCaseWords[i]);
}

void CaseWordsPage::load(const SettingsValues& values) {
    show(values.m_caseWords);
}

// A default-constructed CaseWordLists carries the default words, so there is no second copy of
// them here.
void CaseWordsPage::useDefaults() {
    show(CaseWordLists());
}

// The texts are stored just as they stand in the edits, without trimming or splitting.
void CaseWordsPage::save(SettingsValues& values) const {
    for (size_t i = 0; i < m_edits.size(); ++i)
        values.m_caseWords.*kCaseWords[i] = m_edits[i]->text();
}

CopyTagsPage::CopyTagsPage(QWidget* parent) : PreferencesPage(parent) {
    auto* grid = groupOf<QGridLayout>(this, tr("Copy Tags Options"));
    auto* text = new QLabel(
        tr("Select the ID3v1.1 or ID3v2.x tag fields you would like to be copied while copying "
           "tags from ID3v1.1 to ID3v2.x, or copying from ID3v2.x to ID3v1.1"));
    text->setWordWrap(true);
    grid->addWidget(text, 0, 0, 1, 3);
    // The seven boxes fill rows 1 to 3 of a grid three columns wide, below the text in row 0. Box
    // 4 lands in row 2, column 1, and box 6 alone in row 3, which leaves row 4 for the buttons and
    // row 5 for the prompt.
    for (int i = 0; i < 7; ++i) {
        // The object name is built from the field's key name instead of its label, so it stays the
        // same in every language.
        const QLatin1String name(tagFieldSpec(kCopyFields[i]).keyName);
        m_fields[size_t(i)] = new QCheckBox(tr(kCopyFieldLabels[i]));
        m_fields[size_t(i)]->setObjectName(QStringLiteral("copy%1Box").arg(name));
        grid->addWidget(m_fields[size_t(i)], 1 + i / 3, i % 3);
    }
    // The number tells the click handler what to do with the boxes: 1 ticks, 0 unticks and -1
    // flips each one.
    const std::pair<QString, int> actions[] = {
        {tr("Select All"), 1}, {tr("Remove All"), 0}, {tr("Invert Selection"), -1}};
    int column = 0;
    for (const auto& [label, state] : actions) {
        QPushButton* button = pageButton(this, label);
        // state is copied into the lambda under its own name, because it is a structured binding
        // and the handler runs long after the loop has ended.
        connect(button, &QPushButton::clicked, this, [this, state = state] {
            for (QCheckBox* box : m_fields)
                box->setChecked(state < 0 ? !box->isChecked() : state == 1);
        });
        grid->addWidget(button, 4, column++);
    }
    m_prompt = new QCheckBox(tr("Prompt me for Preferences every time Copy Tags is used"));
    m_prompt->setObjectName(QStringLiteral("copyPromptBox"));
    grid->addWidget(m_prompt, 5, 0, 1, 3);
}

void CopyTagsPage::load(const SettingsValues& values) {
    m_prompt->setChecked(values.m_promptCopy);
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setChecked(values.m_copyFields.has(kCopyFields[i]));
}

// Each of the seven fields is set to its box's state, so an unticked box clears a field that was
// in the set before.
void CopyTagsPage::save(SettingsValues& values) const {
    values.m_promptCopy = m_prompt->isChecked();
    for (size_t i = 0; i < m_fields.size(); ++i)
        values.m_copyFields.set(kCopyFields[i], m_fields[i]->isChecked());
}

ColoursPage::ColoursPage(QWidget* parent) : PreferencesPage(parent) {
    auto* grid = groupOf<QGridLayout>(this, tr("File List Color Options"));
    for (int i = 0; i < 8; ++i) {
        // The swatch is where the page keeps the colour being edited: show sets it, the button
        // below changes it and save reads it back.
        ColourSwatch* swatch = new ColourSwatch;
        swatch->setObjectName(QStringLiteral("colourSwatch%1").arg(i));
        m_swatches[size_t(i)] = swatch;
        QPushButton* edit = pageButton(this, tr("Edit Color"));
        // The swatch pointer is captured by value, so each button stays tied to the swatch of its
        // own row.
        connect(edit, &QPushButton::clicked, this, [this, swatch] {
            // The dialog opens on the current colour. Cancelling it returns an invalid colour, and
            // the swatch is then left as it was.
            const QColor chosen = QColorDialog::getColor(swatch->colour(), this);
            if (chosen.isValid())
                swatch->setColour(chosen);
        });
        // Eight buttons of the same text: each is named for the colour it edits.
        const QString what = tr(kColourLabels[i]).chopped(1);
        // The accessible name is the label without its last character, the colon. A translated
        // label has to end in a single such mark too, or a letter is lost.
        swatch->setAccessibleName(what);
        edit->setAccessibleName(tr("Edit Color: %1").arg(what));
        grid->addWidget(new QLabel(tr(kColourLabels[i])), i, 0);
        grid->addWidget(swatch, i, 1);
        grid->addWidget(edit, i, 2);
    }
    QPushButton* defaults = pageButton(this, tr("Use Defaults"));
    defaults->setObjectName(QStringLiteral("colourDefaultsButton"));
    connect(defaults, &QPushButton::clicked, this, &ColoursPage::useDefaults);
    QPushButton* none = pageButton(this, tr("Don't Use Colors"));
    none->setObjectName(QStringLiteral("noColoursButton"));
    connect(none, &QPushButton::clicked, this, &ColoursPage::useNoColours);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addWidget(none);
    buttons->addStretch(1);
    // The swatches take rows 0 to 7, so the buttons go in row 8, across the three columns.
    grid->addLayout(buttons, 8, 0, 1, 3);
}

// Spreads two sets of four colours over the eight swatches. Swatch 5, for example, belongs to v2
// and shows member 5 % 4 = 1 of kListColours, evenText. save uses the same arithmetic in the other
// direction, so the two have to change together.
void ColoursPage::show(const ListColors& v1, const ListColors& v2) {
    for (size_t i = 0; i < 8; ++i) {
        const ListColors& colours = i < 4 ? v1 : v2;
        m_swatches[i]->setColour(RowColours::fromColorRef((colours.*kListColours[i % 4]).value));
    }
}

void ColoursPage::load(const SettingsValues& values) {
    show(values.m_v1Colors, values.m_v2Colors);
}

// Both lists get the same colours, those of a default-constructed ListColors. As with
// useNoColours, the settings are untouched until save.
void ColoursPage::useDefaults() {
    show(ListColors(), ListColors());
}

// Shows black text on white for files with and without tags alike, in both lists. These two values
// read the same whichever way round the red and blue bytes are stored.
void ColoursPage::useNoColours() {
    ListColors plain;
    plain.evenBackground = plain.noTagBackground = ColorRef{0xFFFFFF};
    plain.evenText = plain.noTagText = ColorRef{0};
    show(plain, plain);
}

void ColoursPage::save(SettingsValues& values) const {
    for (size_t i = 0; i < 8; ++i) {
        ListColors& colours = i < 4 ? values.m_v1Colors : values.m_v2Colors;
        // Only the four members named in kListColours are written; the rest of the ListColors
        // object keeps its values.
        colours.*kListColours[i % 4] = ColorRef{RowColours::toColorRef(m_swatches[i]->colour())};
    }
}

MiscellaneousPage::MiscellaneousPage(QWidget* parent)
    : PreferencesPage(parent),
      m_preserveTime(
          new QCheckBox(tr("Preserve the Last Modified Time stamp for all file operations"))),
      m_autoLoad(
          new QCheckBox(tr("Automatically load the last used directory when the program starts"))),
      m_recurse(new QCheckBox(tr("Recurse Subdirectories"))), m_enqueue(new QLineEdit) {
    m_preserveTime->setObjectName(QStringLiteral("preserveTimeBox"));
    m_autoLoad->setObjectName(QStringLiteral("autoLoadBox"));
    m_recurse->setObjectName(QStringLiteral("recurseBox"));
    m_enqueue->setObjectName(QStringLiteral("enqueueCommandEdit"));
    auto* form = groupOf<QFormLayout>(this, tr("Miscellaneous Options"));
    form->addRow(m_preserveTime);
    form->addRow(m_autoLoad);
    form->addRow(m_recurse);
    m_preview =
        new QCheckBox(tr("Preview renames, moves and tagging from names before anything changes"));
    m_preview->setObjectName(QStringLiteral("previewBox"));
    form->addRow(m_preview);
    m_enqueue->setAccessibleName(tr("Player command for Enqueue"));
    form->addRow(tr("Player command for Enqueue:"), m_enqueue);
    // The order fixes what each search edit means: load and save use index 0 for the artist, 1 for
    // the album and 2 for the title.
    const QString kinds[] = {tr("Artist"), tr("Album"), tr("Title/Song")};
    for (size_t i = 0; i < m_search.size(); ++i) {
        m_search[i] = new QLineEdit;
        m_search[i]->setObjectName(QStringLiteral("searchAddressEdit%1").arg(i));
        m_search[i]->setAccessibleName(tr("Web search address for %1").arg(kinds[i]));
        // arg replaces only %1, so {query} stays in the label for the user to read.
        form->addRow(tr("Web search for %1 ({query} is the text):").arg(kinds[i]), m_search[i]);
    }
    m_v1CodePage = new QComboBox;
    m_v1CodePage->setObjectName(QStringLiteral("v1CodePageBox"));
    m_v1CodePage->setAccessibleName(tr("Code page of ID3v1 tags"));
    // The fixed choices have to be in the box before load runs, since load searches them for the
    // stored name.
    m_v1CodePage->addItems(id3v1text::codePageChoices());
    auto* codePageLabel = new QLabel(tr("Code page of ID3v1 tags:"));
    // addRow makes the buddy link itself only when it is given the label as a string; a label
    // widget passed in needs it set by hand.
    codePageLabel->setBuddy(m_v1CodePage);
    form->addRow(codePageLabel, m_v1CodePage);
}

void MiscellaneousPage::load(const SettingsValues& values) {
    m_preserveTime->setChecked(values.m_preserveTime);
    m_autoLoad->setChecked(values.m_autoLoad);
    m_recurse->setChecked(values.m_recurse);
    m_preview->setChecked(values.m_preview);
    m_enqueue->setText(values.m_enqueueCommand);
    m_search[0]->setText(values.m_searchArtist);
    m_search[1]->setText(values.m_searchAlbum);
    m_search[2]->setText(values.m_searchTitle);
    // A code page named in the settings file by hand is offered as it is.
    const QString codePage = values.m_v1CodePage;
    // MatchFixedString ignores case, so a stored name that differs from a choice only in case
    // selects that choice instead of adding a second entry. A name not found is appended, and the
    // search after this then finds it.
    if (m_v1CodePage->findText(codePage, Qt::MatchFixedString) < 0)
        m_v1CodePage->addItem(codePage);
    m_v1CodePage->setCurrentIndex(m_v1CodePage->findText(codePage, Qt::MatchFixedString));
}

void MiscellaneousPage::save(SettingsValues& values) const {
    values.m_preserveTime = m_preserveTime->isChecked();
    values.m_autoLoad = m_autoLoad->isChecked();
    values.m_recurse = m_recurse->isChecked();
    values.m_preview = m_preview->isChecked();
    values.m_enqueueCommand = m_enqueue->text();
    values.m_searchArtist = m_search[0]->text();
    values.m_searchAlbum = m_search[1]->text();
    values.m_searchTitle = m_search[2]->text();
    // Stores the spelling of the selected entry, which may differ in case from the name that was
    // loaded.
    values.m_v1CodePage = m_v1CodePage->currentText();
}
