// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/controls/FormatChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

// Builds one check box and one list for each kind of format, and an options button. Both arrays
// are indexed by the value of FormatKind, so their order must match the enum's. The chooser stores
// no state of its own: whether a format is in use, which one is chosen and which are offered is
// read from the widgets.
FormatChooser::FormatChooser(QWidget* parent)
    : QGroupBox(tr("Choose the Custom Format for Write Tags / Rename Files"), parent) {
    setObjectName(QStringLiteral("formatGroup"));
    // Made in this order, which is also the order of the Tab key.
    m_useBoxes = {new QCheckBox(tr("Use Filename Format"), this),
                  new QCheckBox(tr("Use Directory Format"), this)};
    m_lists = {new QComboBox(this), new QComboBox(this)};
    m_options = new QPushButton(tr("Format Options"), this);
    useBox(FormatKind::Filename)->setObjectName(QStringLiteral("useFilenameFormatCheck"));
    useBox(FormatKind::Directory)->setObjectName(QStringLiteral("useDirFormatCheck"));
    formatList(FormatKind::Filename)->setObjectName(QStringLiteral("filenameFormatCombo"));
    formatList(FormatKind::Directory)->setObjectName(QStringLiteral("dirFormatCombo"));
    formatList(FormatKind::Filename)->setAccessibleName(tr("Filename format"));
    formatList(FormatKind::Directory)->setAccessibleName(tr("Directory format"));
    m_options->setObjectName(QStringLiteral("formatOptionsButton"));
    // In a dialog, Enter would otherwise press this button.
    m_options->setAutoDefault(false);
    for (QComboBox* list : m_lists) {
        // The width follows the minimum of ten characters and not the longest entry, so a long
        // format does not widen the group.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(10);
        // Matches the boxes, which start unticked.
        list->setEnabled(false);
    }

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setVerticalSpacing(3);
    grid->addWidget(useBox(FormatKind::Filename), 0, 0);
    grid->addWidget(m_options, 0, 1, Qt::AlignRight);
    grid->addWidget(formatList(FormatKind::Filename), 1, 0, 1, 2);
    grid->addWidget(useBox(FormatKind::Directory), 2, 0);
    grid->addWidget(formatList(FormatKind::Directory), 2, 1);
    grid->setColumnStretch(1, 1);
}

bool FormatChooser::isInUse(FormatKind kind) const {
    return useBox(kind)->isChecked();
}

// The chooser does not connect the box to its list, so code that reacts to a click on the box has
// to call this to enable the list.
void FormatChooser::setInUse(FormatKind kind, bool on) {
    useBox(kind)->setChecked(on);
    formatList(kind)->setEnabled(on);
}

// Answers whether or not the format is in use; empty when no entry is selected.
QString FormatChooser::chosenFormat(FormatKind kind) const {
    return formatList(kind)->currentText();
}

void FormatChooser::setFormats(FormatKind kind, const QStringList& formats, const QString& chosen) {
    QComboBox* list = formatList(kind);
    // Refilling is not a choice by the user, so the list sends no change signals meanwhile.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(formats);
    // Adding entries to an empty list selects the first one. Without a match findText() gives -1,
    // which clears that selection; "artist - title" selects "Artist - Title".
    list->setCurrentIndex(list->findText(chosen, Qt::MatchFixedString));
}

QStringList FormatChooser::formats(FormatKind kind) const {
    const QComboBox* list = formatList(kind);
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->itemText(i));
    return out;
}
