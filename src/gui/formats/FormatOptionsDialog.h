// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/Settings.h"

#include <QDialog>
#include <QStringList>

class DirectoryFormatPage;
class FileRenamePage;
class FilenameFormatPage;
class INotifier;
class QTabWidget;

// What Format Options shows and changes: the stored formats of each kind with the one
// chosen, and the rename options.
struct FormatOptionsValues {
    QStringList fileFormats;
    QString fileChosen;
    QStringList dirFormats;
    QString dirChosen;
    RenameOptions rename;
};

// "Custom Format Options": the Filename Format, Directory Format and File Rename pages.
// OK stores the text of each format editor first and stays open while one does not
// parse; Cancel changes nothing.
class FormatOptionsDialog : public QDialog {
    Q_OBJECT
public:
    FormatOptionsDialog(const FormatOptionsValues& values, INotifier& notifier,
                        QWidget* parent = nullptr);

    FormatOptionsValues values() const;

    QTabWidget* tabs() const { return m_tabs; }
    FilenameFormatPage* filenamePage() const { return m_filename; }
    DirectoryFormatPage* dirPage() const { return m_dir; }
    FileRenamePage* renamePage() const { return m_rename; }

    void accept() override;

private:
    QTabWidget* m_tabs;
    FilenameFormatPage* m_filename;
    DirectoryFormatPage* m_dir;
    FileRenamePage* m_rename;
};
