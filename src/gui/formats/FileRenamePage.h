// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/Settings.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

// The "File Rename" page: leading zeros for track numbers, and the bitrate and the
// channel mode appended to new names.
class FileRenamePage : public QWidget {
    Q_OBJECT
public:
    explicit FileRenamePage(QWidget* parent = nullptr);

    void setOptions(const RenameOptions& options);
    RenameOptions options() const;

    QCheckBox* leadZerosBox() const { return m_leadZeros; }
    QCheckBox* bitrateBox() const { return m_bitrate; }
    QCheckBox* modeBox() const { return m_mode; }
    QLineEdit* leadZero1Edit() const { return m_leadZero1; }
    QLineEdit* leadZero2Edit() const { return m_leadZero2; }

private:
    void enableEdits();

    QCheckBox* m_leadZeros;
    QCheckBox* m_mode;
    QCheckBox* m_bitrate;
    QLineEdit* m_leadZero1;
    QLineEdit* m_leadZero2;
};
