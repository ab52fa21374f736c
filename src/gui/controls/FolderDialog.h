// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>

class QCheckBox;

// The Directory command's folder dialog, with "Include subfolders" below the folders, so
// the choice is made where the folder is chosen.
class FolderDialog : public QFileDialog {
    Q_OBJECT
public:
    FolderDialog(QWidget* parent, const QString& folder, bool includeSubfolders);

    QCheckBox* subfoldersBox() const { return m_subfolders; }
    bool includeSubfolders() const;

private:
    QCheckBox* m_subfolders;
};
