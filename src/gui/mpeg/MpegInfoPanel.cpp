#include "gui/mpeg/MpegInfoPanel.h"

#include "core/tags/TrackRecords.h"

#include <QGridLayout>
#include <QLabel>

namespace {
// The version label before any file was shown.
const QString kEmptyVersion = QStringLiteral("MPEG     Layer  ");

struct Slot {
    CMpeginfoDlg::Value value;
    const char* caption; // null: the value stands alone
    const char* objectName;
    int row, column;
};

// Two columns of captioned values, the version on its own line at the top left.
const Slot kSlots[] = {
    {CMpeginfoDlg::Version, nullptr, "mpegVersionLabel", 0, 0},
    {CMpeginfoDlg::Size, "Size:", "mpegSizeLabel", 1, 0},
    {CMpeginfoDlg::Length, "Length:", "mpegLengthLabel", 2, 0},
    {CMpeginfoDlg::Bitrate, "Bitrate:", "mpegBitrateLabel", 3, 0},
    {CMpeginfoDlg::Frequency, "Frequency:", "mpegFrequencyLabel", 0, 2},
    {CMpeginfoDlg::Mode, "Mode:", "mpegModeLabel", 1, 2},
    {CMpeginfoDlg::CRC, "CRCs:", "mpegCrcLabel", 2, 2},
    {CMpeginfoDlg::Copyright, "Copyrighted:", "mpegCopyrightLabel", 3, 2},
    {CMpeginfoDlg::Original, "Original:", "mpegOriginalLabel", 0, 4},
    {CMpeginfoDlg::Emphasis, "Emphasis:", "mpegEmphasisLabel", 1, 4},
};
} // namespace

CMpeginfoDlg::CMpeginfoDlg(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mpegInfoPanel"));
    // Ten captioned values share a narrow box; a point less keeps typical values whole.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() - 1);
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
            grid->addWidget(new QLabel(QLatin1String(slot.caption), this), slot.row, slot.column);
            grid->addWidget(value, slot.row, slot.column + 1);
        } else {
            grid->addWidget(value, slot.row, slot.column, 1, 2);
        }
    }
    // The short yes/no values of the last column leave their room to the others.
    grid->setColumnStretch(1, 4);
    grid->setColumnStretch(3, 4);
    grid->setColumnStretch(5, 1);
    m_values[Version]->setText(kEmptyVersion);
}

void CMpeginfoDlg::showHeader(const structszMpgHeader* header) {
    if (!header) {
        for (QLabel* label : m_values)
            label->clear();
        return;
    }
    m_values[Size]->setText(header->strFileSize);
    m_values[Length]->setText(header->strLength);
    m_values[Version]->setText(header->strMPEGVersion);
    m_values[Bitrate]->setText(header->strBitrate);
    m_values[Frequency]->setText(header->strFrequency);
    m_values[Mode]->setText(header->strMode);
    m_values[CRC]->setText(header->strCRC);
    m_values[Copyright]->setText(header->strCopyright);
    m_values[Original]->setText(header->strOriginal);
    m_values[Emphasis]->setText(header->strEmphasis);
}

QString CMpeginfoDlg::valueText(Value value) const {
    return m_values[value]->text();
}
