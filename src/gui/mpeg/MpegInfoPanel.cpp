// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/mpeg/MpegInfoPanel.h"

#include "core/tags/TrackRecords.h"

#include <QGridLayout>
#include <QLabel>

namespace {
// The version label before any file was shown.
const QString kEmptyVersion = QStringLiteral("MPEG     Layer  ");

// Shows the MPEG properties of one file as a compact grid of captioned, selectable labels. The
// slot table drives the construction: each entry ties a value to its caption, object name and grid
// cell, and the constructor stores the label in m_values under that value. showHeader later writes
// through the same index, so each value it sets needs an entry in the table.
struct Slot {
    MpegInfoPanel::Value value;
    const char* caption; // untranslated; null: the value stands alone
    const char* objectName;
    int row, column;
};

// Two columns of captioned values, the version on its own line at the top left.
const Slot kSlots[] = {
    {MpegInfoPanel::Version, nullptr, "mpegVersionLabel", 0, 0},
    {MpegInfoPanel::Size, QT_TRANSLATE_NOOP("MpegInfoPanel", "Size:"), "mpegSizeLabel", 1, 0},
    {MpegInfoPanel::Length, QT_TRANSLATE_NOOP("MpegInfoPanel", "Length:"), "mpegLengthLabel", 2, 0},
    {MpegInfoPanel::Bitrate, QT_TRANSLATE_NOOP("MpegInfoPanel", "Bitrate:"), "mpegBitrateLabel", 3,
     0},
    {MpegInfoPanel::Frequency, QT_TRANSLATE_NOOP("MpegInfoPanel", "Frequency:"),
     "mpegFrequencyLabel", 0, 2},
    {MpegInfoPanel::Mode, QT_TRANSLATE_NOOP("MpegInfoPanel", "Mode:"), "mpegModeLabel", 1, 2},
    {MpegInfoPanel::CRC, QT_TRANSLATE_NOOP("MpegInfoPanel", "CRCs:"), "mpegCrcLabel", 2, 2},
    {MpegInfoPanel::Copyright, QT_TRANSLATE_NOOP("MpegInfoPanel", "Copyrighted:"),
     "mpegCopyrightLabel", 3, 2},
    {MpegInfoPanel::Original, QT_TRANSLATE_NOOP("MpegInfoPanel", "Original:"), "mpegOriginalLabel",
     0, 4},
    {MpegInfoPanel::Emphasis, QT_TRANSLATE_NOOP("MpegInfoPanel", "Emphasis:"), "mpegEmphasisLabel",
     1, 4},
};
} // namespace

MpegInfoPanel::MpegInfoPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mpegInfoPanel"));
    // Ten captioned values share a narrow box; a point less keeps typical values whole.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() - 1);
    // Set before the labels are created; as children of the panel they inherit the smaller font.
    setFont(small);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    for (const Slot& slot : kSlots) {
        auto* value = new QLabel(this);
        value->setObjectName(QLatin1String(slot.objectName));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_values[slot.value] = value;
        if (slot.caption) {
            // The caption is translated here, when the panel is built; the table only marks it for
            // translation. The value goes into the column right of it, so a slot at column 2 also
            // fills column 3.
            grid->addWidget(new QLabel(tr(slot.caption), this), slot.row, slot.column);
            grid->addWidget(value, slot.row, slot.column + 1);
        } else {
            // Without a caption the value spans both the caption and the value column.
            grid->addWidget(value, slot.row, slot.column, 1, 2);
        }
    }
    // The short yes/no values of the last column leave their room to the others.
    grid->setColumnStretch(1, 4);
    // Spare width is shared 4:4:1 among the value columns 1, 3 and 5; the caption columns have no
    // stretch.
    grid->setColumnStretch(3, 4);
    grid->setColumnStretch(5, 1);
    m_values[Version]->setText(kEmptyVersion);
}

// Null stands for no header and empties every value, the version too, so the constructor's
// placeholder does not come back. The record's texts are shown as they are, without any formatting
// here.
void MpegInfoPanel::showHeader(const MpegRecord* header) {
    if (!header) {
        for (QLabel* label : m_values)
            label->clear();
        return;
    }
    m_values[Size]->setText(header->fileSize);
    m_values[Length]->setText(header->length);
    m_values[Version]->setText(header->mpegVersion);
    m_values[Bitrate]->setText(header->bitrate);
    m_values[Frequency]->setText(header->frequency);
    m_values[Mode]->setText(header->mode);
    m_values[CRC]->setText(header->crc);
    m_values[Copyright]->setText(header->copyright);
    m_values[Original]->setText(header->original);
    m_values[Emphasis]->setText(header->emphasis);
}
