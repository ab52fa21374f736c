// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// A shortcut typed in a format editor and the placeholder it stands for ("*1" "<Artist>").
struct FormatShortcut {
    QString typed;
    QString placeholder;
};

// The text with every shortcut replaced, in the order given, each shortcut as often as it
// occurs. `replaced` receives the placeholders put in; `cursor`, a position in the text,
// is moved along with the replacements before it.
QString replaceShortcuts(QString text, const QList<FormatShortcut>& shortcuts, int* cursor,
                         QStringList* replaced = nullptr);
