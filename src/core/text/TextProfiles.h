// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

// What text of the languages written in each code page looks like, for MisencodedText:
// the letters outside ASCII each language uses, how often Russian and Greek letters come,
// and the most frequent characters of Chinese and Korean song titles, names and albums.
namespace textprofiles {

enum class Script { Latin, Cyrillic, Greek, Cjk };

struct LanguageProfile {
    Script script = Script::Latin;
    QStringView letters;      // Latin: the letters outside ASCII the language uses
    bool cedillaRule = false; // ç stands only before a, o, u (French, Portuguese, Catalan)
    bool middleDot = false;   // "l·l" (Catalan)
    bool thornRule = false;   // þ begins a word, ð never does (Icelandic)
    bool fewAccents = false;  // words are mostly ASCII letters (the Windows-1252 languages)
    bool traditional = false; // Cjk: Big5's traditional characters
    bool korean = false;      // Cjk: EUC-KR
    bool japanese = false;    // Cjk: Shift_JIS
};

// The languages of a code page; empty for one that is not profiled.
QList<LanguageProfile> profilesOf(const QString& codePage);

// The cost of a Cyrillic or Greek letter by how rare it is in Russian, Ukrainian or Greek
// text: 0 for the most frequent, up to about 1.7 for the rarest.
double letterRarity(QChar letter);

// Among the most frequent characters of Chinese (simplified or traditional) or Korean text.
bool isFrequentHan(QChar c, bool traditional);
bool isFrequentHangul(QChar c);

} // namespace textprofiles
