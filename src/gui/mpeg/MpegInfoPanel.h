// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
struct MpegRecord;

// The MPEG facts of the file whose row is current in the shown list: ten texts in
// labels, filled by the list views and otherwise left alone.
class MpegInfoPanel : public QWidget {
    Q_OBJECT
public:
    enum Value {
        Size,
        Length,
        Version,
        Bitrate,
        Frequency,
        Mode,
        CRC,
        Copyright,
        Original,
        Emphasis,
        ValueCount
    };

    explicit MpegInfoPanel(QWidget* parent = nullptr);

    // The texts of a row's MPEG record; null (no row) empties every label.
    void showHeader(const MpegRecord* header);

private:
    QLabel* m_values[ValueCount] = {};
};
