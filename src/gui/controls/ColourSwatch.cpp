// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/controls/ColourSwatch.h"

#include <QPainter>

// Paints its colour inside a plain box frame and repaints whenever a colour is set.
ColourSwatch::ColourSwatch(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

void ColourSwatch::setColour(const QColor& colour) {
    m_colour = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent* event) {
    // The temporary painter ends with this statement, before QFrame starts its own on the same
    // widget.
    QPainter(this).fillRect(contentsRect(), m_colour);
    QFrame::paintEvent(event);
}
