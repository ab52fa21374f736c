// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filter/FoldedText.h"

namespace {

// Letters that a decomposition leaves as they are, in the spelling people type instead.
const char* asciiSpelling(char16_t c) {
    switch (c) {
    case u'ø':
    case u'Ø':
        return "o";
    case u'æ':
    case u'Æ':
        return "ae";
    case u'œ':
    case u'Œ':
        return "oe";
    case u'ß':
    case u'ẞ':
        return "ss";
    case u'ł':
    case u'Ł':
        return "l";
    case u'đ':
    case u'Đ':
        return "d";
    case u'þ':
    case u'Þ':
        return "th";
    case u'ı':
        return "i";
    default:
        return nullptr;
    }
}

bool isMark(QChar c) {
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

} // namespace

bool isAsciiText(QStringView text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

QString foldedText(QStringView text) {
    if (isAsciiText(text))
        return text.toString().toLower();
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (isMark(c))
            continue;
        if (const char* spelling = asciiSpelling(c.unicode()))
            bare += QLatin1String(spelling);
        else
            bare += c;
    }
    return bare.toCaseFolded();
}

namespace {

char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// The search of an ASCII needle (lower case) in one pass over the text, without folding
// it: 1 found, 0 not found in an ASCII text, -1 not found in a text with other letters
// (which folding may still turn into the needle).
int asciiSearch(QStringView text, QStringView needle) {
    const qsizetype n = needle.size();
    const char16_t first = needle[0].unicode();
    const char16_t firstUpper = first >= u'a' && first <= u'z' ? char16_t(first - 32) : first;
    bool ascii = true;
    const qsizetype last = text.size() - n;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80) {
            ascii = false;
            continue;
        }
        if (i > last || (c != first && c != firstUpper))
            continue;
        qsizetype k = 1;
        while (k < n && asciiLower(text[i + k].unicode()) == needle[k].unicode())
            ++k;
        if (k == n)
            return 1;
    }
    return ascii ? 0 : -1;
}

} // namespace

bool containsFolded(QStringView text, const QString& foldedNeedle) {
    return containsFolded(text, foldedNeedle, isAsciiText(foldedNeedle));
}

bool containsFolded(QStringView text, const QString& foldedNeedle, bool asciiNeedle) {
    if (foldedNeedle.isEmpty())
        return true;
    if (asciiNeedle) {
        const int found = asciiSearch(text, foldedNeedle);
        if (found >= 0)
            return found == 1;
    } else if (isAsciiText(text)) {
        return false; // folded ASCII stays ASCII
    }
    return foldedText(text).contains(foldedNeedle);
}

bool equalsFolded(QStringView text, const QString& foldedNeedle) {
    if (isAsciiText(text))
        return text.compare(foldedNeedle, Qt::CaseInsensitive) == 0;
    return foldedText(text) == foldedNeedle;
}
