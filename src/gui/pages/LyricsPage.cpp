/*
 * Holds one file's lyrics in a text edit and uses the document's modified flag as the mark of an
 * edit, so typing sets it and showLyrics() clears it.
 */
#include "gui/pages/LyricsPage.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

LyricsPage::LyricsPage(QWidget* parent) : QWidget(parent), m_edit(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("lyricsPage"));
    m_edit->setObjectName(QStringLiteral("lyricsEdit"));
    m_edit->setTabChangesFocus(true);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addWidget(m_edit);
}

void LyricsPage::showLyrics(const QString& path, const QString& lyrics) {
    m_filePath = path;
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

void LyricsPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // isEnabled() already gives the new state here, also when a parent widget was disabled.
    // Enabling the page again emits nothing.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        Q_EMIT workStarting();
}
