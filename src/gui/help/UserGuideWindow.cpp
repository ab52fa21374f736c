// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/help/UserGuideWindow.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// Shows the user guide, a Markdown text from the program's resources, in a text browser that fills
// the window. Qt::Window makes it a separate window even when it has a parent.
UserGuideWindow::UserGuideWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("userGuideWindow"));
    setWindowTitle(tr("Quorvel Tag Editor User Guide"));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("userGuideBrowser"));
    // Hands links to outside addresses to the desktop instead of loading them in the browser
    // widget.
    m_browser->setOpenExternalLinks(true);
    m_browser->setSource(QUrl(QStringLiteral("qrc:/quorvel/guide/user-guide.md")),
                         QTextDocument::MarkdownResource);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_browser);
    resize(760, 640);
}
