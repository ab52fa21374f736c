// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lists/FilterLine.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

// Turns typed text into a TrackFilter and shows whether it could be parsed. An edit runs from
// textChanged to onTextChanged, which parses into m_filter, has showState paint the outcome and
// then emits filterChanged. Malformed text is announced as well, so a receiver has to check
// isValid() itself. showState works only from m_filter and the palettes, which lets clearQuietly
// and a palette change run it again without parsing.
QColor errorTextColour(const QPalette& palette) {
    // A dark red on a light base, a light one on a dark base, both from the palette's own
    // text colour so that the contrast stays.
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // Black text (0) on a light base gives 90, and a text of 30 is held at 110. On a dark base
    // white text (255) gives 215, and a text of 180 is raised to 170.
    const int lightness = base.lightness() > 128 ? std::min(text.lightness() + 90, 110)
                                                 : std::max(text.lightness() - 40, 170);
    return QColor::fromHsl(0, 190, lightness);
}

FilterLine::FilterLine(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_message(new QLabel(this)) {
    setObjectName(QStringLiteral("filterLine"));
    m_edit->setObjectName(QStringLiteral("filterEdit"));
    m_edit->setAccessibleName(tr("Filter"));
    m_edit->setPlaceholderText(tr("Filter (Ctrl+F): words, artist:abba, year:1970..1979, "
                                  "missing:year, -live, a | b"));
    m_edit->setToolTip(tr("Shows only the files the filter finds; Esc clears it."));
    m_edit->setClearButtonEnabled(true);
    // The clear button is a child that the edit makes in setClearButtonEnabled, so this search has
    // to come after that call.
    for (QToolButton* clear : m_edit->findChildren<QToolButton*>())
        clear->setAccessibleName(tr("Clear the filter"));
    m_edit->installEventFilter(this);
    m_message->setObjectName(QStringLiteral("filterMessage"));
    m_message->setAccessibleName(tr("Filter message"));
    m_message->setVisible(false);
    // Characters that look like markup show in the label as they are instead of being interpreted.
    m_message->setTextFormat(Qt::PlainText);
    // The reason can be longer than the window is wide: it takes the room beside the edit
    // that is left, never the edit's own, and shows whole in its tooltip.
    m_message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // With a message showing, the edit gets about two thirds of the width; a hidden message takes
    // no room and the edit has it all.
    row->addWidget(m_edit, 2);
    row->addWidget(m_message, 1);
    connect(m_edit, &QLineEdit::textChanged, this, &FilterLine::onTextChanged);
}

void FilterLine::focusLine() {
    m_edit->setFocus(Qt::ShortcutFocusReason);
    m_edit->selectAll();
}

void FilterLine::clearQuietly() {
    // Unblocked, clear() would reach onTextChanged and emit filterChanged. With that path cut off,
    // the filter and the display have to be reset by hand below.
    const QSignalBlocker block(m_edit);
    m_edit->clear();
    m_filter = TrackFilter();
    showState();
}

void FilterLine::onTextChanged(const QString& text) {
    m_filter = TrackFilter::parse(text);
    showState();
    Q_EMIT filterChanged(m_filter);
}

void FilterLine::showState() {
    // Starts from the surrounding widget's palette, not the edit's own, which may still hold the
    // error colour of an earlier call. That is how the normal colour returns once the text is
    // valid.
    QPalette palette = m_edit->parentWidget()->palette();
    if (!m_filter.isValid()) {
        const QColor error = errorTextColour(palette);
        palette.setColor(QPalette::Text, error);
        m_message->setText(tr("Malformed filter: %1").arg(m_filter.errorText()));
        m_message->setToolTip(m_message->text());
        QPalette messagePalette = m_message->palette();
        // A label draws its text in WindowText, a line edit in Text, so the same colour goes into
        // a different role here.
        messagePalette.setColor(QPalette::WindowText, error);
        m_message->setPalette(messagePalette);
        m_message->setVisible(true);
        m_edit->setAccessibleDescription(m_message->text());
    } else {
        m_message->clear();
        m_message->setVisible(false);
        m_edit->setAccessibleDescription(QString());
    }
    m_edit->setPalette(palette);
}

bool FilterLine::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Esc clears a filter before the window's Esc (stop, or close) would see it.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
            !m_edit->text().isEmpty()) {
            // Accepting the ShortcutOverride keeps the window's shortcut from firing, and Qt then
            // sends Esc as a KeyPress. Only that one clears the text and is swallowed. With an
            // empty line neither is touched, so Esc goes on to the window.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                m_edit->clear();
            return event->type() == QEvent::KeyPress;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FilterLine::changeEvent(QEvent* event) {
    // The error colour is worked out from the palette and has to be made anew when the theme
    // changes. showState sets palettes on the children only, so it does not lead back here.
    if (event->type() == QEvent::PaletteChange)
        showState();
    QWidget::changeEvent(event);
}
