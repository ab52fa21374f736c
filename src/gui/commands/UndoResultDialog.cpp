// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/UndoResultDialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

// Shows a headline above a read-only list of lines and sizes itself to fit them. The constructor
// does all the work: it fills the widgets, then measures the texts in the list's font and derives
// a width and a height from them, within bounds taken from the parent's screen. No copy of the
// texts is kept, so headline() and lines() read them back from the widgets.
UndoResultDialog::UndoResultDialog(const QString& headline, const QStringList& lines,
                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("undoResultDialog"));
    setWindowTitle(tr("Undo"));
    m_headline = new QLabel(headline);
    m_headline->setObjectName(QStringLiteral("undoHeadline"));
    m_headline->setWordWrap(true);
    // File and operation names may hold "<" or "&", which must show as they are and not be read as
    // markup.
    m_headline->setTextFormat(Qt::PlainText);
    m_headline->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_headline->setAccessibleName(tr("What the undo did"));
    m_lines = new QPlainTextEdit;
    m_lines->setObjectName(QStringLiteral("undoLines"));
    m_lines->setReadOnly(true);
    // Each entry stays on one row, which the height worked out below counts on; longer ones scroll
    // sideways.
    m_lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_lines->setPlainText(lines.join(QLatin1Char('\n')));
    m_lines->setAccessibleName(tr("Files put back and files left as they were"));
    m_lines->setVisible(!lines.isEmpty());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setAccessibleName(tr("Close"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_headline);
    layout->addWidget(m_lines, 1);
    layout->addWidget(buttons);

    // As wide and as tall as the lines ask, up to two thirds of the screen; the list
    // scrolls beyond that.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const QFontMetrics metrics = m_lines->fontMetrics();
    // The headline wraps, so its first 200 characters are enough to ask for width.
    int widest = metrics.horizontalAdvance(headline.left(200));
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The 60 pixels leave room around the text. On a screen 1920 wide the limit is 1280: a widest
    // line of 500 gives 560, one of 100 gives 360, one of 2000 gives 1280.
    const int width = std::clamp(widest + 60, 360, available.width() * 2 / 3);
    // One spare row and 12 pixels are added: 20 lines at a spacing of 16 give 21 * 16 + 12 = 348.
    const int listHeight = lines.isEmpty() ? 0 : int(lines.size() + 1) * metrics.lineSpacing() + 12;
    // The dialog's hint counts the list at its default height; that is taken off and the height
    // worked out from the lines put in its place.
    const int height = std::min(listHeight + sizeHint().height() - m_lines->sizeHint().height(),
                                available.height() * 2 / 3);
    // The user may still enlarge the dialog beyond two thirds, up to the whole free area.
    setMaximumSize(available.size());
    resize(width, std::max(height, minimumSizeHint().height()));
}

QString UndoResultDialog::headline() const {
    return m_headline->text();
}

// Splitting an empty text would give one empty line, so no text is answered with an empty list. An
// entry that holds a line break comes back as two.
QStringList UndoResultDialog::lines() const {
    const QString text = m_lines->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}
