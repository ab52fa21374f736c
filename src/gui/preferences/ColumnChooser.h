// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

class QListWidget;

// Two lists of column titles, the chosen ones (in their order) and the others, with the
// buttons that move titles between them and move chosen titles up and down. Moved titles
// arrive at the top of the other list; Up on the top title puts it at the bottom and Down
// on the bottom title puts it at the top.
class ColumnChooser : public QWidget {
    Q_OBJECT
public:
    ColumnChooser(const QString& chosenTitle, const QString& otherTitle, QWidget* parent = nullptr);

    void setColumns(const QStringList& chosen, const QStringList& others);
    QStringList chosen() const;
    QStringList others() const;

    QListWidget* chosenList() const { return m_chosen; }
    QListWidget* otherList() const { return m_others; }

    void add();
    void remove();
    void addAll();
    void removeAll();
    void moveUp();
    void moveDown();

private:
    QListWidget* m_chosen;
    QListWidget* m_others;
};
