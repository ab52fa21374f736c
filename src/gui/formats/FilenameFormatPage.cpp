// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/formats/FilenameFormatPage.h"

#include "core/naming/FilenameFormatParser.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The placeholders that have a box, in the order of their shortcuts *1 to *6.
const std::array<const char*, FilenameFormatPage::kBoxCount> kPlaceholders = {
    "<Artist>", "<Title>", "<Album>", "<Year>", "<Comment>", "<Track>"};
} // namespace

// Makes one box for each entry of kPlaceholders and stores it in m_boxes under the same index. The
// names and shortcuts shown count from 1, so index 0 is "placeholderBox1" with "*1". All boxes
// must exist before setFormats() is called, because textShown() uses each of them.
FilenameFormatPage::FilenameFormatPage(INotifier& notifier, QWidget* parent)
    : FormatPage(tr("Create/Edit Filename Format"), tr("Stored Filename Formats"),
                 {QStringLiteral(" - "), QStringLiteral("("), QStringLiteral(")"),
                  QStringLiteral("{"), QStringLiteral("}")},
                 true, notifier, parent) {
    setObjectName(QStringLiteral("filenameFormatPage"));
    auto* grid = new QGridLayout;
    for (int i = 0; i < kBoxCount; ++i) {
        // The artist's text ends in a blank, as it always has.
        const QString text = QLatin1String(kPlaceholders[size_t(i)]) +
                             QStringLiteral(" = *%1").arg(i + 1) +
                             (i == 0 ? QStringLiteral(" ") : QString());
        auto* box = new QCheckBox(text);
        box->setObjectName(QStringLiteral("placeholderBox%1").arg(i + 1));
        m_boxes[size_t(i)] = box;
        // Three boxes to a row: i = 4 lands in row 1, column 1. The six boxes fill rows 0 and 1,
        // which leaves row 2 for the button.
        grid->addWidget(box, i / 3, i % 3);
        // clicked() is not emitted by setChecked(), so a box ticked from textShown() does not
        // insert its placeholder a second time.
        connect(box, &QCheckBox::clicked, this, [this, i] { onBoxClicked(i); });
    }
    QPushButton* ignore = addButton(QStringLiteral("<Ignore> = *0"), "ignoreButton");
    grid->addWidget(ignore, 2, 0);
    connect(ignore, &QPushButton::clicked, this,
            [this] { insertAtCursor(QStringLiteral("<Ignore>")); });
    buttonArea()->addLayout(grid);
}

bool FilenameFormatPage::parses(const QString& text) {
    FilenameFormatParser parser(text, notifier());
    return parser.parse() != 0;
}

// Built from the same table as the boxes, so a shortcut and its box cannot drift apart. "*0" has
// no box and is added separately.
QList<FormatShortcut> FilenameFormatPage::shortcuts() const {
    QList<FormatShortcut> out;
    for (int i = 0; i < kBoxCount; ++i)
        out.append({QStringLiteral("*%1").arg(i + 1), QLatin1String(kPlaceholders[size_t(i)])});
    out.append({QStringLiteral("*0"), QStringLiteral("<Ignore>")});
    return out;
}

// showText() calls this with an empty list, onTextEdited() with the placeholders just put in.
// Typing "*2" passes "<Title>" and ticks that box alone; typing "*0" passes "<Ignore>", which
// matches no box and changes none.
void FilenameFormatPage::textShown(const QStringList& placeholdersTyped) {
    const QString text = editor()->text();
    for (int i = 0; i < kBoxCount; ++i) {
        const QString placeholder = QLatin1String(kPlaceholders[size_t(i)]);
        // Typing a shortcut ticks its box; a text shown whole sets every box from it.
        if (placeholdersTyped.isEmpty())
            m_boxes[size_t(i)]->setChecked(text.contains(placeholder, Qt::CaseInsensitive));
        else if (placeholdersTyped.contains(placeholder))
            m_boxes[size_t(i)]->setChecked(true);
    }
}

void FilenameFormatPage::onBoxClicked(int i) {
    const QString placeholder = QLatin1String(kPlaceholders[size_t(i)]);
    // The box has already changed when clicked() arrives, so this is its new state.
    if (m_boxes[size_t(i)]->isChecked()) {
        insertAtCursor(placeholder);
        return;
    }
    QString text = editor()->text();
    // Ignores case as textShown() does, so a box ticked for "<artist>" can also remove it. If
    // nothing is found, the text stays untouched.
    const qsizetype at = text.indexOf(placeholder, 0, Qt::CaseInsensitive);
    if (at >= 0)
        editor()->setText(text.remove(at, placeholder.size()));
    editor()->setFocus();
}
