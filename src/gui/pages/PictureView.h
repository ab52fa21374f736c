// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QImage>

// The picture of the Picture page in a sunken frame. A picture smaller than the frame is
// drawn at its own size in the top-left corner; a larger one is scaled down to fit,
// keeping its proportions. With no picture to show it draws the blank square, in the
// palette's base colour, that stands for "no picture"; data that is no image it can decode
// leaves it empty.
class PictureView : public QFrame {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    // Decodes the data; empty data shows the blank square. False when the data is not
    // empty and no image could be decoded from it.
    bool showPicture(const QByteArray& data);

    const QImage& image() const { return m_image; }
    // The rectangle the image is drawn into, in the view's coordinates.
    QRect pictureRect() const;

    QSize sizeHint() const override { return {170, 170}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    bool m_blank = true;
};
