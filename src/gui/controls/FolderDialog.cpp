// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/controls/FolderDialog.h"

#include <QCheckBox>
#include <QGridLayout>

// Extends Qt's own folder dialog with a check box that starts as the caller passes it and is read
// back through includeSubfolders().
FolderDialog::FolderDialog(QWidget* parent, const QString& folder, bool includeSubfolders)
    : QFileDialog(parent, tr("Directory"), folder),
      m_subfolders(new QCheckBox(tr("Include subfolders"), this)) {
    setObjectName(QStringLiteral("folderDialog"));
    // Qt's own dialog, the one that can hold the check box.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ShowDirsOnly);
    setFileMode(QFileDialog::Directory);
    m_subfolders->setObjectName(QStringLiteral("includeSubfoldersCheck"));
    m_subfolders->setChecked(includeSubfolders);
    // The row count is the index of the first free row, so the box lands below everything else,
    // across all columns.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(m_subfolders, grid->rowCount(), 0, 1, grid->columnCount());
}

bool FolderDialog::includeSubfolders() const {
    return m_subfolders->isChecked();
}
