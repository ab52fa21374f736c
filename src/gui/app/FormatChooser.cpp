/*
 * Lays out the two format choices and gives access to their state and lists. The class makes no
 * signal connections of its own; users of it connect to the widgets through the accessors. Both
 * lists are filled and read back through the same two helpers, and the setters for the boxes keep
 * each list's enabled state in step.
 */
#include "gui/app/FormatChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

FormatChooser::FormatChooser(QWidget* parent)
    : QGroupBox(QStringLiteral("Choose the Custom Format for Write Tags / Rename Files"), parent),
      m_useFilename(new QCheckBox(QStringLiteral("Use Filename Format"), this)),
      m_useDir(new QCheckBox(QStringLiteral("Use Directory Format"), this)),
      m_filenameFormats(new QComboBox(this)), m_dirFormats(new QComboBox(this)),
      m_options(new QPushButton(QStringLiteral("Format Options"), this)) {
    setObjectName(QStringLiteral("formatGroup"));
    m_useFilename->setObjectName(QStringLiteral("useFilenameFormatCheck"));
    m_useDir->setObjectName(QStringLiteral("useDirFormatCheck"));
    m_filenameFormats->setObjectName(QStringLiteral("filenameFormatCombo"));
    m_dirFormats->setObjectName(QStringLiteral("dirFormatCombo"));
    m_options->setObjectName(QStringLiteral("formatOptionsButton"));
    m_options->setAutoDefault(false);
    // The width follows a fixed count of ten characters, not the longest entry, so long formats
    // cannot widen the group. Both lists start disabled to match their unticked boxes.
    for (QComboBox* list : {m_filenameFormats, m_dirFormats}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(10);
        list->setEnabled(false);
    }

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setVerticalSpacing(3);
    grid->addWidget(m_useFilename, 0, 0);
    grid->addWidget(m_options, 0, 1, Qt::AlignRight);
    grid->addWidget(m_filenameFormats, 1, 0, 1, 2);
    grid->addWidget(m_useDir, 2, 0);
    grid->addWidget(m_dirFormats, 2, 1);
    grid->setColumnStretch(1, 1);
}

bool FormatChooser::useFilenameFormat() const {
    return m_useFilename->isChecked();
}
bool FormatChooser::useDirFormat() const {
    return m_useDir->isChecked();
}
// Returns the selected text whether or not the box is ticked, and an empty string when nothing is
// selected.
QString FormatChooser::chosenFilenameFormat() const {
    return m_filenameFormats->currentText();
}
QString FormatChooser::chosenDirFormat() const {
    return m_dirFormats->currentText();
}

// Clearing and refilling move the current index, so signals are blocked to hide these steps from
// listeners. When nothing matches, findText gives -1, which also undoes the automatic selection of
// the first added entry.
static void fill(QComboBox* list, const QStringList& formats, const QString& chosen) {
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(formats);
    list->setCurrentIndex(list->findText(chosen, Qt::MatchFixedString));
}

static QStringList entries(const QComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->itemText(i));
    return out;
}

void FormatChooser::setFilenameFormats(const QStringList& formats, const QString& chosen) {
    fill(m_filenameFormats, formats, chosen);
}

void FormatChooser::setDirFormats(const QStringList& formats, const QString& chosen) {
    fill(m_dirFormats, formats, chosen);
}

QStringList FormatChooser::filenameFormats() const {
    return entries(m_filenameFormats);
}
QStringList FormatChooser::dirFormats() const {
    return entries(m_dirFormats);
}

// The list is set directly because setChecked emits nothing when the box already has this state.
void FormatChooser::setUseFilenameFormat(bool on) {
    m_useFilename->setChecked(on);
    m_filenameFormats->setEnabled(on);
}

void FormatChooser::setUseDirFormat(bool on) {
    m_useDir->setChecked(on);
    m_dirFormats->setEnabled(on);
}
