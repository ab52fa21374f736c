// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The bar above a preferences page: the page's name on the left and the program's name
// on the right, on a band that darkens from the window colour at the right to black.
class PreferencesCaption : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesCaption(const QString& programName, QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QString m_programName;
};
