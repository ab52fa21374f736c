// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/formats/FormatShortcuts.h"

#include <QStringList>
#include <QWidget>

class INotifier;
class QBoxLayout;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// What the filename and directory pages of Format Options share: the format editor with
// its typed shortcuts, the separator box and the list of stored formats with Store,
// Empty, Edit, Delete and Move up/down. The format's own rules (its parser, its
// shortcuts, its placeholder buttons) are the subclass's.
class FormatPage : public QWidget {
    Q_OBJECT
public:
    // The stored formats, and the text of the one chosen on the main window.
    void setFormats(const QStringList& stored, const QString& chosen);
    QStringList storedFormats() const;
    // The stored entry now selected (the format the main window will use).
    QString chosenFormat() const;

    QLineEdit* editor() const { return m_edit; }
    QListWidget* storedList() const { return m_list; }

    // Parses the editor's text; when it parses, stores it at the top of the list unless
    // an entry equal to it (ignoring case) is there, and selects that entry. False when
    // it does not parse (the parser has said why).
    bool storeFormat();

protected:
    // `groupTitle` and `listTitle` name the two group boxes; `separators` fill the
    // separator box in the order given, sorted when `sorted`.
    FormatPage(const QString& groupTitle, const QString& listTitle, const QStringList& separators,
               bool sorted, INotifier& notifier, QWidget* parent);

    // Whether a format text parses; the parser tells the user why not.
    virtual bool parses(const QString& text) = 0;
    virtual QList<FormatShortcut> shortcuts() const = 0;
    // After the editor's text was set from the list or emptied, or shortcuts were typed.
    virtual void textShown(const QStringList& placeholdersTyped) { Q_UNUSED(placeholdersTyped); }
    // The typed text after the shortcuts were replaced; the directory page moves its
    // root to the front here.
    virtual QString afterShortcuts(const QString& text, int* cursor) {
        Q_UNUSED(cursor);
        return text;
    }

    // A row of the page's own buttons goes here, above the editor.
    QBoxLayout* buttonArea() const { return m_buttonArea; }
    QPushButton* addButton(const QString& text, const char* name);
    void insertAtCursor(const QString& text);
    INotifier& notifier() const { return m_notifier; }
    void showText(const QString& text);

private:
    void onTextEdited(const QString& text);
    void onEntryChosen();
    void emptyEditor();
    void editFormat();
    void deleteFormat();
    void moveEntry(int step);
    int findEntry(const QString& text) const;

    INotifier& m_notifier;
    QLineEdit* m_edit;
    QComboBox* m_separator;
    QListWidget* m_list;
    QBoxLayout* m_buttonArea;
};
