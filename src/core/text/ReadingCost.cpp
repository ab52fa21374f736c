// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/ReadingCost.h"

#include "core/text/TextProfiles.h"

#include <algorithm>
#include <limits>

using textprofiles::LanguageProfile;
using textprofiles::Script;

namespace {

// A letter of a word; the ordinal indicators ª and º, which Unicode counts as letters,
// are signs here.
bool isTextLetter(QChar c) {
    return c.isLetter() && c.unicode() != 0x00AA && c.unicode() != 0x00BA;
}

enum class Kind { Ascii, Latin, Cyrillic, Greek, Han, Kana, HalfwidthKana, Hangul, Other };

Kind kindOf(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return Kind::Ascii;
    if (!isTextLetter(c))
        return Kind::Other;
    if (u >= 0xFF61 && u <= 0xFF9F)
        return Kind::HalfwidthKana;
    if (u == 0x30FC || u == 0x30FD || u == 0x30FE || u == 0x309D || u == 0x309E)
        return Kind::Kana; // the long-vowel and iteration marks
    if (u == 0x3005)
        return Kind::Han; // 々
    switch (c.script()) {
    case QChar::Script_Latin:
        return Kind::Latin;
    case QChar::Script_Cyrillic:
        return Kind::Cyrillic;
    case QChar::Script_Greek:
        return Kind::Greek;
    case QChar::Script_Han:
        return Kind::Han;
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return Kind::Kana;
    case QChar::Script_Hangul:
        return Kind::Hangul;
    default:
        return Kind::Other;
    }
}

bool isCjk(Kind k) {
    return k == Kind::Han || k == Kind::Kana || k == Kind::HalfwidthKana || k == Kind::Hangul;
}

// The script a letter counts for when a word mixes scripts; -1 for what is no letter.
int scriptGroup(QChar c) {
    if (!isTextLetter(c))
        return -1;
    if (kindOf(c) == Kind::Other && c.unicode() >= 0x80)
        return 4;
    switch (kindOf(c)) {
    case Kind::Ascii:
    case Kind::Latin:
        return 0;
    case Kind::Cyrillic:
        return 1;
    case Kind::Greek:
        return 2;
    case Kind::Other:
        return 4;
    default:
        return 3;
    }
}

// Punctuation that titles hold in any language: quotes, dashes, the ellipsis, the
// no-break space, guillemets and a few signs.
bool isCommonPunctuation(char16_t u) {
    static constexpr char16_t kCommon[] = u"\u00A0‘’‚“”„–—…«»•©®™°€£¡¿´";
    return QStringView(kCommon).contains(QChar(u));
}

bool isCjkPunctuation(char16_t u) {
    return (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF01 && u <= 0xFF60) || u == 0x30FB ||
           u == 0x30FC;
}

bool isLatinVowelAou(QChar c) {
    static constexpr char16_t kAou[] = u"aouáàâãóòôõúùûAOUÁÀÂÃÓÒÔÕÚÙÛ";
    return QStringView(kAou).contains(c);
}

// Splits a text into words: runs of characters other than white space and ASCII
// punctuation (an apostrophe belongs to its word).
QList<QStringView> wordsOf(const QString& text) {
    QList<QStringView> words;
    qsizetype start = -1;
    const auto isBreak = [](QChar c) {
        const char16_t u = c.unicode();
        if (c.isSpace())
            return true;
        return u < 0x80 && !c.isLetterOrNumber() && u != u'\'';
    };
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size() || isBreak(text.at(i));
        if (end && start >= 0) {
            words.append(QStringView(text).sliced(start, i - start));
            start = -1;
        } else if (!end && start < 0) {
            start = i;
        }
    }
    return words;
}

double cjkCost(QChar c, Kind kind, const LanguageProfile& p) {
    switch (kind) {
    case Kind::Kana:
        return p.japanese ? 0.0 : 2.0;
    case Kind::HalfwidthKana:
        return 2.5;
    case Kind::Hangul:
        if (!p.korean)
            return 3.0;
        return textprofiles::isFrequentHangul(c) ? 0.0 : 1.2;
    case Kind::Han:
        if (p.korean)
            return 2.0; // Korean titles are Hangul; Hanja are rare in them
        if (p.japanese)
            return textprofiles::isFrequentHan(c, false) || textprofiles::isFrequentHan(c, true)
                       ? 0.0
                       : 1.0;
        return textprofiles::isFrequentHan(c, p.traditional) ? 0.0 : 1.2;
    default:
        return 0;
    }
}

// The cost of one character outside ASCII in a word, read as the profile's language.
double characterCost(QStringView word, qsizetype i, const LanguageProfile& p) {
    const QChar c = word.at(i);
    const Kind kind = kindOf(c);
    const bool letterBefore = i > 0 && isTextLetter(word.at(i - 1));
    const bool letterAfter = i + 1 < word.size() && isTextLetter(word.at(i + 1));
    const bool inWord = letterBefore && letterAfter;
    // Inside the word rather than at one of its ends.
    const bool enclosed = i > 0 && i + 1 < word.size();
    if (kind == Kind::Other) {
        const char16_t u = c.unicode();
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_NotAssigned)
            return 5;
        if (u == 0x2019 || u == 0x2018)
            return 0; // "Don’t"
        if (u == 0x00B7 && p.middleDot && inWord)
            return 0; // "Col·lecció"
        // Ordinals and powers after a number or a short word: "1º", "Nº", "m³".
        if ((u == 0x00BA || u == 0x00AA || u == 0x00B9 || u == 0x00B2 || u == 0x00B3) && i > 0 &&
            i + 1 == word.size() && (word.at(i - 1).isDigit() || word.size() <= 3))
            return 0.2;
        if (p.script == Script::Cjk && isCjkPunctuation(u))
            return 0.3;
        // A currency sign stands before a number, not before a letter ("£zy").
        if ((u == 0x00A3 || u == 0x20AC || u == 0x00A5) && letterAfter)
            return 2.5;
        if (isCommonPunctuation(u))
            return enclosed ? 2.5 : 0.2;
        if (c.isDigit())
            return 2;
        return inWord || letterBefore || letterAfter ? 4 : 2;
    }
    switch (p.script) {
    case Script::Latin:
        if (kind != Kind::Latin)
            return 4;
        if (!p.letters.contains(c))
            return 3;
        // In the Central European, Turkish and Baltic languages an accented letter is
        // common, but a word still holds more plain ones.
        if (!p.fewAccents)
            return 0.2;
        if (p.thornRule &&
            (((c == u'þ' || c == u'Þ') && i > 0) || ((c == u'ð' || c == u'Ð') && i == 0)))
            return 3;
        // An Icelandic word holds ý once at most.
        if (p.thornRule && (c == u'ý' || c == u'Ý') &&
            (word.first(i).contains(u'ý') || word.first(i).contains(u'Ý')))
            return 3;
        // French œ comes before u or i ("cœur", "œil"), in learned words d, n or s.
        if ((c == u'œ' || c == u'Œ') && letterAfter &&
            !QStringView(u"uidnsUIDNS").contains(word.at(i + 1)))
            return 2;
        if (p.cedillaRule && (c == u'ç' || c == u'Ç') && i + 1 < word.size() &&
            isTextLetter(word.at(i + 1)) && !isLatinVowelAou(word.at(i + 1)))
            return 2;
        return 0;
    case Script::Cyrillic:
        if (kind == Kind::Cyrillic)
            return textprofiles::letterRarity(c);
        return kind == Kind::Latin ? 3 : 4;
    case Script::Greek:
        if (kind == Kind::Greek)
            return textprofiles::letterRarity(c);
        return kind == Kind::Latin ? 3 : 4;
    case Script::Cjk:
        // Each character costs a little: two bytes that happen to make a frequent
        // character must not outweigh letters that read well one byte at a time.
        if (isCjk(kind))
            return 0.3 + cjkCost(c, kind, p);
        return kind == Kind::Latin ? 3 : 2;
    }
    return 0;
}

// Words of Russian, Ukrainian or Greek as no such word is: without a vowel, beginning
// with a soft or hard sign, a Greek word with two accents or a final sigma inside it.
double alphabetWordCost(QStringView word, Script script) {
    static constexpr char16_t kCyrillicVowels[] = u"аеёиоуыэюяіїєАЕЁИОУЫЭЮЯІЇЄ";
    static constexpr char16_t kGreekVowels[] = u"αεηιουωάέήίόύώϊϋΐΰΑΕΗΙΟΥΩΆΈΉΊΌΎΏΪΫ";
    static constexpr char16_t kTonos[] = u"άέήίόύώΐΰΆΈΉΊΌΎΏ";
    QString letters;
    for (const QChar c : word) {
        if (isTextLetter(c))
            letters += c;
    }
    if (letters.isEmpty())
        return 0;
    double cost = 0;
    const QStringView vowels(script == Script::Cyrillic ? kCyrillicVowels : kGreekVowels);
    // Abbreviations ("ДДТ") are written in capitals.
    const bool capitals =
        std::all_of(letters.begin(), letters.end(), [](QChar c) { return c.isUpper(); });
    if (letters.size() >= (capitals ? 5 : 3) &&
        std::none_of(letters.begin(), letters.end(), [&](QChar c) { return vowels.contains(c); }))
        cost += 3;
    if (script == Script::Cyrillic) {
        static constexpr char16_t kSigns[] = u"ьъыЬЪЫ";
        if (QStringView(kSigns).contains(letters.at(0)))
            cost += 3;
        return cost;
    }
    const auto accents = std::count_if(letters.begin(), letters.end(),
                                       [](QChar c) { return QStringView(kTonos).contains(c); });
    if (accents > 1)
        cost += 3;
    const qsizetype finalSigma = letters.indexOf(u'ς');
    if (finalSigma >= 0 && finalSigma + 1 < letters.size())
        cost += 3;
    if (letters.size() >= 2 && letters.endsWith(u'σ'))
        cost += 2;
    return cost;
}

// What the word's shape costs: letters of several scripts, a letter case that no word
// has ("kINO", "КиНО"), and for Latin languages a word made mostly of accented letters.
double wordCost(QStringView word, const LanguageProfile& p) {
    double cost = 0;
    // Scripts mixed inside the word.
    int groups = 0;
    bool latinWithCjk = true;
    for (const QChar c : word) {
        const int g = scriptGroup(c);
        if (g >= 0)
            groups |= 1 << g;
    }
    if (groups & (groups - 1)) {
        latinWithCjk = groups == ((1 << 0) | (1 << 3));
        cost += latinWithCjk ? 1.5 : 4;
    }
    if (p.script == Script::Cyrillic || p.script == Script::Greek) {
        cost += alphabetWordCost(word, p.script);
    }
    // Letter case, counted only when a letter outside ASCII takes part.
    QString cased;
    bool nonAsciiCased = false;
    for (const QChar c : word) {
        if (isTextLetter(c) && (c.isUpper() || c.isLower())) {
            cased += c;
            nonAsciiCased = nonAsciiCased || c.unicode() >= 0x80;
        }
    }
    if (nonAsciiCased && cased.size() >= 2) {
        // A word is in lower case, in capitals, or capitalised; anything else ("kINO",
        // "АМє") costs, the more so the more often the case turns.
        const auto isUpper = [](QChar c) { return c.isUpper(); };
        const auto isLower = [](QChar c) { return c.isLower(); };
        const bool regular = std::all_of(cased.begin(), cased.end(), isUpper) ||
                             std::all_of(cased.begin() + 1, cased.end(), isLower);
        if (!regular) {
            int turns = 0;
            for (qsizetype i = 1; i < cased.size(); ++i)
                turns += cased.at(i - 1).isLower() && cased.at(i).isUpper() ? 1 : 0;
            cost += turns >= 2 ? 6 : 3;
        }
    }
    if (p.fewAccents) {
        qsizetype letters = 0;
        qsizetype accented = 0;
        for (const QChar c : word) {
            if (isTextLetter(c)) {
                ++letters;
                accented += c.unicode() >= 0x80 ? 1 : 0;
            }
        }
        if (letters >= 2) {
            const qsizetype allowed = std::max<qsizetype>(1, (letters + 1) / 2);
            cost += 3.0 * double(std::max<qsizetype>(0, accented - allowed));
        }
    }
    return cost;
}

double wordCostIn(QStringView word, const LanguageProfile& p) {
    double cost = 0;
    bool beyondAscii = false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word.at(i).unicode() >= 0x80) {
            beyondAscii = true;
            cost += characterCost(word, i, p);
        }
    }
    return beyondAscii ? cost + wordCost(word, p) : 0;
}

} // namespace

double readingCost(const QString& text, const QString& codePage) {
    const QList<LanguageProfile> profiles = textprofiles::profilesOf(codePage);
    qsizetype beyondAscii = 0;
    for (const QChar c : text)
        beyondAscii += c.unicode() >= 0x80 ? 1 : 0;
    if (beyondAscii == 0 || profiles.isEmpty())
        return 0;
    const QList<QStringView> words = wordsOf(text);
    double total = 0;
    if (codePage == QLatin1String("windows-1252")) {
        // The stored reading: each word in the Western language it reads best in, so that
        // "Björk – Café" is as good as one language.
        for (const QStringView word : words) {
            double best = std::numeric_limits<double>::max();
            for (const LanguageProfile& p : profiles)
                best = std::min(best, wordCostIn(word, p));
            total += best;
        }
    } else {
        // Another code page is for one language at a time: a reading that needs Romanian
        // for one word and Czech for the next is no better than either.
        total = std::numeric_limits<double>::max();
        for (const LanguageProfile& p : profiles) {
            double sum = 0;
            for (const QStringView word : words)
                sum += wordCostIn(word, p);
            total = std::min(total, sum);
        }
    }
    return total / double(beyondAscii);
}
