// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/commands/CommandFamily.h"

#include <QPointer>

class FormatCommands;
class ICommandContext;
class QStackedWidget;
class QTabWidget;
class QWidget;

// The shown tab and what goes with it (the list above the pages, the current file carried
// between the lists, the format locks on the shown page), Switch Window Focus, and Select
// All Files and Invert Selection in the shown list.
class ViewCommands : public CommandFamily {
    Q_OBJECT
public:
    ViewCommands(ICommandContext& context, QTabWidget* tabs, QStackedWidget* listStack,
                 FormatCommands& formats, QObject* parent = nullptr);

    QList<Command> commands() const override;
    void run(Command command) override;

    // The shown tab: 0 ID3v1.1, 1 ID3v2.x, 2 Lyrics.
    int currentTab() const { return m_currentTab; }
    // Makes a tab the shown one, as a tab click or a View command does.
    void selectTab(int tab);
    // At start: the saved tab is selected and shown once, as if switched to from the first.
    void restoreTab(int tab);
    // F4: from a list to the page's field last left (or its first field), and back.
    void switchWindowFocus();

private:
    // The steps of every change of tab, also when the tab stays the same.
    void showSelectedTab();
    QWidget* firstEditControl() const;
    // Whether a widget is an enabled control of the shown page; when not, the page's
    // first field takes the focus.
    bool isInEditArea(QWidget* widget);

    ICommandContext& m_context;
    QTabWidget* m_tabs;
    QStackedWidget* m_listStack;
    FormatCommands& m_formats;
    int m_currentTab = 0;
    QPointer<QWidget> m_lastEditFocus;
};
