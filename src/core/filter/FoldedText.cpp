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

bool containsFolded(QStringView text, const QString& foldedNeedle) {
    if (foldedNeedle.isEmpty())
        return true;
    if (isAsciiText(text))
        return text.contains(foldedNeedle, Qt::CaseInsensitive);
    return foldedText(text).contains(foldedNeedle);
}

bool equalsFolded(QStringView text, const QString& foldedNeedle) {
    if (isAsciiText(text))
        return text.compare(foldedNeedle, Qt::CaseInsensitive) == 0;
    return foldedText(text) == foldedNeedle;
}
