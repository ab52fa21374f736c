// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How unlike text of the languages written in a code page a text reads, per character
// outside ASCII: 0 for text that reads as such a language's, more for letters the
// languages do not use, signs inside words, words mostly of accented letters, letters of
// two scripts in one word, a letter case no word has ("kINO", "АМє"), rare letters and
// characters. Each word counts in the language of the code page it reads best in; text
// of ASCII alone, or a code page without profiles, costs 0.
double readingCost(const QString& text, const QString& codePage);
