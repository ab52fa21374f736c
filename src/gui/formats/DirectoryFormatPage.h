// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/formats/FormatPage.h"

// The "Directory Format" page: buttons that insert placeholders and the root of the
// chain (the file's own folder, or a folder chosen with "Use Folder").
class DirectoryFormatPage : public FormatPage {
    Q_OBJECT
public:
    explicit DirectoryFormatPage(INotifier& notifier, QWidget* parent = nullptr);

    // Puts a root at the front of the format, in place of the one put there before.
    void setRoot(const QString& root);

protected:
    bool parses(const QString& text) override;
    QList<FormatShortcut> shortcuts() const override;
    QString afterShortcuts(const QString& text, int* cursor) override;

private:
    void useFolder();

    QString m_rootText; // the root the page's buttons last put at the front
    QString m_folder;   // where "Use Folder" starts
};
