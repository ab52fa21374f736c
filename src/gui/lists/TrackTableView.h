// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QTableView>

// The table of a list view: type-ahead moves to the next file whose name begins with
// the letters typed, wrapping to the top.
class TrackTableView : public QTableView {
    Q_OBJECT
public:
    // Whether the name editor is open.
    bool isEditing() const { return state() == EditingState; }
    explicit TrackTableView(QWidget* parent = nullptr);

    void keyboardSearch(const QString& search) override;

private:
    QString m_typed;
    QElapsedTimer m_sinceLastKey;
};
