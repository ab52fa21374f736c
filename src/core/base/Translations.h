// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// Installs the program's message catalogues for the user's language (LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG, as QLocale reads them) into the running application.
// Each name is a catalogue built into the program, such as "quorvel-core"; "qtbase" is Qt's
// own, looked up where Qt keeps its translations. A catalogue with no translation for the
// language is skipped: its texts stay English.
void installTranslations(const QStringList& catalogues);
