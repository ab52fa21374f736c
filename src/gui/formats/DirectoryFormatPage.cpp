// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/formats/DirectoryFormatPage.h"

#include "core/naming/DirectoryFormatParser.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Edits directory formats, whose front can hold a root folder. The two root buttons go through
// setRoot(), which swaps the root and remembers it in m_rootText, while the other buttons insert
// their text at the cursor. Typed text has its shortcuts replaced from shortcuts() and then passes
// through afterShortcuts(), where "*8" becomes a root at the front. FormatPage calls parses()
// before it stores a text and when an entry is clicked.
const QString kCurrentFolder = QStringLiteral("<Current Folder>/");

// The placeholder buttons show the format's own codes, which are never translated.
struct InsertButton {
    // Goes through tr() for every button, but only the entry marked with QT_TRANSLATE_NOOP is
    // collected for translation.
    const char* text;
    const char* name;
    const char* inserts;
};
const InsertButton kInsertButtons[] = {
    {"<Artist> = *1", "artistButton", "<Artist>"},
    {"<Album> = *3", "albumButton", "<Album>"},
    {"<Year> = *4", "yearButton", "<Year>"},
    {"<Comment> = *5", "commentButton", "<Comment>"},
    {"<Genre> = *7", "genreButton", "<Genre>"},
    {"<Ignore> = *0", "ignoreButton", "<Ignore>"},
    {QT_TRANSLATE_NOOP("DirectoryFormatPage", "Add /"), "addSlashButton", "/"},
};

// Removes the first occurrence wherever it stands, not just at the front. `part` can be empty, as
// m_rootText is until a root button is used.
QString removeFirst(QString text, const QString& part) {
    if (part.isEmpty())
        return text;
    const qsizetype at = text.indexOf(part);
    return at < 0 ? text : text.remove(at, part.size());
}
} // namespace

DirectoryFormatPage::DirectoryFormatPage(INotifier& notifier, QWidget* parent)
    : FormatPage(tr("Create/Edit Directory Format"), tr("Stored Directory Formats"),
                 {QStringLiteral(" - "), QStringLiteral("("), QStringLiteral(")"),
                  QStringLiteral("{"), QStringLiteral("}")},
                 false, notifier, parent),
      m_folder(QDir::homePath()) {
    setObjectName(QStringLiteral("dirFormatPage"));
    auto* grid = new QGridLayout;
    QPushButton* folder = addButton(tr("Use Folder"), "useFolderButton");
    QPushButton* current =
        addButton(QStringLiteral("<Current Folder> = *8"), "currentFolderButton");
    grid->addWidget(folder, 0, 0);
    grid->addWidget(current, 0, 1);
    connect(folder, &QPushButton::clicked, this, &DirectoryFormatPage::useFolder);
    connect(current, &QPushButton::clicked, this, [this] { setRoot(kCurrentFolder); });
    // Counting starts at 2 because the root buttons hold the first two cells of a grid four
    // columns wide: i = 5 gives row 1, column 1.
    int i = 2;
    for (const InsertButton& b : kInsertButtons) {
        QPushButton* button = addButton(tr(b.text), b.name);
        grid->addWidget(button, i / 4, i % 4);
        ++i;
        const QString text = QLatin1String(b.inserts);
        connect(button, &QPushButton::clicked, this, [this, text] { insertAtCursor(text); });
    }
    buttonArea()->addLayout(grid);
}

// The parser reports failure as 0.
bool DirectoryFormatPage::parses(const QString& text) {
    DirectoryFormatParser parser(text, notifier());
    return parser.parse() != 0;
}

// "*8" is not listed, because its text belongs at the front and not where it was typed;
// afterShortcuts() deals with it.
QList<FormatShortcut> DirectoryFormatPage::shortcuts() const {
    return {{QStringLiteral("*1"), QStringLiteral("<Artist>")},
            {QStringLiteral("*3"), QStringLiteral("<Album>")},
            {QStringLiteral("*4"), QStringLiteral("<Year>")},
            {QStringLiteral("*5"), QStringLiteral("<Comment>")},
            {QStringLiteral("*7"), QStringLiteral("<Genre>")},
            {QStringLiteral("*0"), QStringLiteral("<Ignore>")}};
}

QString DirectoryFormatPage::afterShortcuts(const QString& text, int* cursor) {
    // "*8" anywhere makes the file's own folder the root, at the front.
    if (!text.contains(QStringLiteral("*8")))
        return text;
    // An old current-folder root is taken out too, so the new one is not doubled: "<Current
    // Folder>/<Artist>*8" becomes "<Current Folder>/<Artist>". The cursor then goes to the end.
    const QString changed =
        kCurrentFolder + removeFirst(removeFirst(text, QStringLiteral("*8")), kCurrentFolder);
    *cursor = int(changed.size());
    return changed;
}

void DirectoryFormatPage::setRoot(const QString& root) {
    // The current-folder root is removed by its own text as well as through m_rootText, since
    // typing "*8" or showing a stored format puts it in the editor without setting m_rootText.
    QString text = removeFirst(removeFirst(editor()->text(), kCurrentFolder), m_rootText);
    // Drops the new root if the text holds it already. With "/a/" as the last root, "/a/<Artist>"
    // and the new root "/b/" give "/b/<Artist>".
    text = removeFirst(text, root);
    showText(root + text);
    // Set last, because the removal above needs the previous root.
    m_rootText = root;
    editor()->setFocus();
}

void DirectoryFormatPage::useFolder() {
    const QString chosen = QFileDialog::getExistingDirectory(this, QString(), m_folder);
    // A cancelled dialog returns an empty string, and the format stays as it is.
    if (chosen.isEmpty())
        return;
    QString folder = chosen;
    // Ends the folder in exactly one slash: "/music" becomes "/music/", and the bare root "/" is
    // cut to nothing and becomes "/" again.
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    m_folder = folder + QLatin1Char('/');
    setRoot(m_folder);
}
