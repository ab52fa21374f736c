// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/filter/TrackFilter.h"

#include <QWidget>

class QLabel;
class QLineEdit;

// The filter line above the lists: the filter text, parsed as it is typed, and beside it
// the reason when the text is malformed, in the palette's error colour. Esc in it clears
// a text that is there.
class FilterLine : public QWidget {
    Q_OBJECT
public:
    explicit FilterLine(QWidget* parent = nullptr);

    QLineEdit* edit() const { return m_edit; }
    QLabel* message() const { return m_message; }
    const TrackFilter& filter() const { return m_filter; }

    // Gives the line the focus with its text selected, to type over it.
    void focusLine();
    // Empties the line without announcing a change (a load clears the filter).
    void clearQuietly();

Q_SIGNALS:
    void filterChanged(const TrackFilter& filter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onTextChanged(const QString& text);
    void showState();

    QLineEdit* m_edit;
    QLabel* m_message;
    TrackFilter m_filter;
};

// The colour of an error text on this palette: a red that reads on its base colour.
QColor errorTextColour(const QPalette& palette);
