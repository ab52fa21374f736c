// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/formats/FileRenamePage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Edits the rename options with three check boxes and two short text fields. setOptions() fills
// the widgets and options() reads them back, so the widgets themselves hold the state. The
// leading-zeros box governs both fields through enableEdits(), and a prefix is held to kMaxPrefix
// characters both when typed and when loaded.
constexpr int kMaxPrefix = 3;

QLineEdit* prefixEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(kMaxPrefix);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("MMMMM")));
    return edit;
}
} // namespace

// The widgets are made without a parent; the group's grid and the page's column take them over
// when they are added.
FileRenamePage::FileRenamePage(QWidget* parent)
    : QWidget(parent), m_leadZeros(new QCheckBox(tr("Use Leading Zeros For Tracks (1 - 9)"))),
      m_mode(new QCheckBox(tr("Append Mode to filename"))),
      m_bitrate(new QCheckBox(tr("Append Bitrate to filename"))),
      m_leadZero1(prefixEdit("leadZero1Edit")), m_leadZero2(prefixEdit("leadZero2Edit")) {
    setObjectName(QStringLiteral("fileRenamePage"));
    m_leadZeros->setObjectName(QStringLiteral("leadZerosCheck"));
    m_mode->setObjectName(QStringLiteral("appendModeCheck"));
    m_bitrate->setObjectName(QStringLiteral("appendBitrateCheck"));
    m_leadZero1->setAccessibleName(tr("Leading zero for tracks 1 to 9"));
    m_leadZero2->setAccessibleName(tr("Leading zero for tracks 10 to 99"));
    auto* group = new QGroupBox(tr("Additional Custom File Rename Options"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(m_leadZeros, 0, 0);
    grid->addWidget(m_leadZero1, 0, 1);
    auto* secondLabel = new QLabel(QStringLiteral("(10 - 99)"));
    secondLabel->setBuddy(m_leadZero2);
    grid->addWidget(secondLabel, 1, 0, Qt::AlignRight);
    grid->addWidget(m_leadZero2, 1, 1);
    grid->addWidget(m_mode, 2, 0);
    grid->addWidget(m_bitrate, 3, 0);
    // The empty third column takes the spare width, so the fields stay next to their labels.
    grid->setColumnStretch(2, 1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(group);
    column->addStretch(1);
    // toggled() also fires when code changes the box, so the fields follow setOptions() as well as
    // a click.
    connect(m_leadZeros, &QCheckBox::toggled, this, &FileRenamePage::enableEdits);
}

void FileRenamePage::setOptions(const RenameOptions& options) {
    m_leadZeros->setChecked(options.leadZeros);
    m_leadZero1->setText(options.leadZero1.left(kMaxPrefix));
    m_leadZero2->setText(options.leadZero2.left(kMaxPrefix));
    m_bitrate->setChecked(options.appendBitrate);
    m_mode->setChecked(options.appendMode);
    // Needed besides the connection, because toggled() is not emitted when the state stays the
    // same. A new page given leadZeros = false would otherwise keep its fields enabled.
    enableEdits();
}

RenameOptions FileRenamePage::options() const {
    // The prefixes are returned even while their fields are disabled, so switching leading zeros
    // off does not lose them. The values go by position and must keep the order of RenameOptions.
    return {m_leadZeros->isChecked(), m_leadZero1->text(), m_leadZero2->text(),
            m_bitrate->isChecked(), m_mode->isChecked()};
}

void FileRenamePage::enableEdits() {
    m_leadZero1->setEnabled(m_leadZeros->isChecked());
    m_leadZero2->setEnabled(m_leadZeros->isChecked());
}
