// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// What an undo did: a headline, then every file put back and every file left as it was
// with the reason, in a list that scrolls. However many lines there are, the dialog stays
// within the screen, so its OK button can always be reached.
class UndoResultDialog : public QDialog {
    Q_OBJECT
public:
    UndoResultDialog(const QString& headline, const QStringList& lines, QWidget* parent = nullptr);

    QString headline() const;
    QStringList lines() const;
    QPushButton* okButton() const { return m_ok; }

private:
    QLabel* m_headline;
    QPlainTextEdit* m_lines;
    QPushButton* m_ok;
};
