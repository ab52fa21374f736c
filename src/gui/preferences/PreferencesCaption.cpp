// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/preferences/PreferencesCaption.h"

#include <QLinearGradient>
#include <QPainter>

PreferencesCaption::PreferencesCaption(const QString& programName, QWidget* parent)
    : QWidget(parent), m_programName(programName) {
    setObjectName(QStringLiteral("preferencesCaption"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PreferencesCaption::setText(const QString& text) {
    m_text = text;
    update();
}

QSize PreferencesCaption::sizeHint() const {
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    // With the fixed vertical policy this height is what the layout gives the bar; the width is
    // only a starting wish, since the bar expands sideways.
    return {200, QFontMetrics(bold).height() + 8};
}

void PreferencesCaption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    QLinearGradient band(rect().topLeft(), rect().topRight());
    // From the button text's colour (black on a light palette) to the face, the caption in
    // the face's colour over it: readable on a light and on a dark palette alike.
    band.setColorAt(0, palette().color(QPalette::ButtonText));
    band.setColorAt(1, face);
    painter.fillRect(rect(), band);

    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    painter.setFont(bold);
    // The program's name engraved at the right: a light copy under a dark one.
    const QRect right = rect().adjusted(0, 0, -6, 0);
    const int flags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(right.translated(1, 1), flags, m_programName);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(right, flags, m_programName);

    painter.setPen(face);
    painter.drawText(rect().adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}
