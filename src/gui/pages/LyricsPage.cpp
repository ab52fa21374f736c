// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/pages/LyricsPage.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Edits the lyrics of one file and tracks whether they changed. showLyrics stores the path and the
// text as shown; after that the document's modified flag serves as the edited state, raised by
// typing and reset through setEdited. The event filter on the edit uses the flag and the stored
// text to decide whether Esc restores that text.
LyricsPage::LyricsPage(QWidget* parent) : QWidget(parent), m_edit(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("lyricsPage"));
    m_edit->setObjectName(QStringLiteral("lyricsEdit"));
    m_edit->setAccessibleName(tr("Lyrics"));
    m_edit->setTabChangesFocus(true);
    m_edit->installEventFilter(this);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addWidget(m_edit);
}

void LyricsPage::showLyrics(const QString& path, const QString& lyrics) {
    m_filePath = path;
    m_shownLyrics = lyrics;
    m_edit->setPlainText(lyrics);
    setEdited(false);
}

QString LyricsPage::lyrics() const {
    return m_edit->toPlainText();
}

bool LyricsPage::isEdited() const {
    return m_edit->document()->isModified();
}

void LyricsPage::setEdited(bool edited) {
    m_edit->document()->setModified(edited);
}

bool LyricsPage::eventFilter(QObject* watched, QEvent* event) {
    // Esc cancels the edit: the window's Esc would close it and so write the text.
    if (watched == m_edit &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Comparing the texts too lets Esc go on to the window when the user typed something and
        // deleted it again.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && isEdited() &&
            lyrics() != m_shownLyrics) {
            // Accepting the ShortcutOverride makes Qt send Esc as an ordinary key press, and that
            // second event puts the text back.
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                m_edit->setPlainText(m_shownLyrics);
                setEdited(false);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LyricsPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        Q_EMIT workStarting();
}
