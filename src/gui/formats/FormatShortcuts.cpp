// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/formats/FormatShortcuts.h"

#include <QStringList>

// Replaces typed shortcuts with their placeholders, one shortcut after another, and shifts the
// cursor by each change in length before it.
QString replaceShortcuts(QString text, const QList<FormatShortcut>& shortcuts, int* cursor,
                         QStringList* replaced) {
    for (const FormatShortcut& s : shortcuts) {
        for (qsizetype at = text.indexOf(s.typed); at >= 0; at = text.indexOf(s.typed, at)) {
            text.replace(at, s.typed.size(), s.placeholder);
            if (*cursor > at)
                *cursor += int(s.placeholder.size() - s.typed.size());
            // Searching goes on after the placeholder, so the same shortcut cannot match inside
            // its own replacement.
            at += s.placeholder.size();
            if (replaced)
                replaced->append(s.placeholder);
        }
    }
    return text;
}
