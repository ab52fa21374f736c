// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/formats/FormatOptionsDialog.h"

#include "gui/formats/DirectoryFormatPage.h"
#include "gui/formats/FileRenamePage.h"
#include "gui/formats/FilenameFormatPage.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

// Collects the format pages and the rename page in one tabbed dialog. The values given are copied
// into the pages at the start, and the pages hold all changes from then on. OK runs accept(),
// which has both format pages store their editor text before the dialog closes, and values() then
// reads the result back from the pages.
FormatOptionsDialog::FormatOptionsDialog(const FormatOptionsValues& values, INotifier& notifier,
                                         QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget), m_filename(new FilenameFormatPage(notifier)),
      m_dir(new DirectoryFormatPage(notifier)), m_rename(new FileRenamePage) {
    setObjectName(QStringLiteral("formatOptionsDialog"));
    setWindowTitle(tr("Custom Format Options"));
    m_tabs->addTab(m_filename, tr("Filename Format"));
    m_tabs->addTab(m_dir, tr("Directory Format"));
    m_tabs->addTab(m_rename, tr("File Rename"));
    m_filename->setFormats(values.fileFormats, values.fileChosen);
    m_dir->setFormats(values.dirFormats, values.dirChosen);
    m_rename->setOptions(values.rename);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &FormatOptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FormatOptionsDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_tabs);
    column->addWidget(buttons);
}

void FormatOptionsDialog::accept() {
    for (FormatPage* page :
         {static_cast<FormatPage*>(m_filename), static_cast<FormatPage*>(m_dir)}) {
        // Storing also selects the entry that chosenFormat() returns. The first page that fails is
        // brought to the front and ends the loop; what the page before it stored stays in that
        // page's list.
        if (!page->storeFormat()) {
            m_tabs->setCurrentWidget(page);
            return;
        }
    }
    QDialog::accept();
}

// Returns what the pages hold now, even after Cancel, so the caller has to go by the dialog's
// result.
FormatOptionsValues FormatOptionsDialog::values() const {
    return {m_filename->storedFormats(), m_filename->chosenFormat(), m_dir->storedFormats(),
            m_dir->chosenFormat(), m_rename->options()};
}
