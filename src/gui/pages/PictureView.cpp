// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/pages/PictureView.h"

#include <QPainter>

namespace {
// The side of the blank square shown when a file has no picture.
constexpr int kBlankSide = 170;

// Its size only: the square is painted in the palette's base colour when shown.
QImage blankPicture() {
    QImage blank(kBlankSide, kBlankSide, QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
}
} // namespace

PictureView::PictureView(QWidget* parent) : QFrame(parent), m_image(blankPicture()) {
    setObjectName(QStringLiteral("pictureView"));
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setMinimumSize(60, 60);
}

bool PictureView::showPicture(const QByteArray& data) {
    m_blank = data.isEmpty();
    if (m_blank)
        m_image = blankPicture();
    else
        m_image = QImage::fromData(data);
    update();
    return data.isEmpty() || !m_image.isNull();
}

QRect PictureView::pictureRect() const {
    if (m_image.isNull())
        return {};
    const QRect area = contentsRect();
    QSize size = m_image.deviceIndependentSize().toSize();
    // A 600 x 600 image in an area of 300 x 200 becomes 200 x 200, while one of 100 x 100 keeps
    // its size.
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    return QRect(area.topLeft(), size);
}

void PictureView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_blank)
        painter.fillRect(pictureRect(), palette().color(QPalette::Base));
    else
        painter.drawImage(pictureRect(), m_image);
}
