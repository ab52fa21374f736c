// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/NameText.h"

#include "core/naming/TagPlaceholders.h"

#include <limits>

// Trims, cleans and shortens text so that it can serve as a file or folder name, or as a value
// read out of one. The trimming functions share one test for blanks that knows ASCII characters
// only, so a no-break space stays. cleanFileName drops characters first and trims last; the rules
// on dots and length are separate steps that it does not apply.
bool isNameSpace(QChar c) {
    switch (c.unicode()) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
        return true;
    default:
        return false;
    }
}

QString trimmedEnd(QString text) {
    qsizetype end = text.size();
    while (end > 0 && isNameSpace(text[end - 1]))
        --end;
    text.truncate(end);
    return text;
}

QString trimmedStart(QString text) {
    qsizetype start = 0;
    while (start < text.size() && isNameSpace(text[start]))
        ++start;
    return text.mid(start);
}

QString trimmedBoth(QString text) {
    return trimmedStart(trimmedEnd(std::move(text)));
}

QString cleanFileName(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // Characters go before the final trim because a removed one can leave a blank at the edge:
        // "Live ?" becomes "Live " and then "Live".
        if (c.unicode() < 32 || kIllegalNameChars.contains(c))
            continue;
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            out.append(c);
            out.append(name[++i]);
        } else {
            out.append(c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c);
        }
    }
    return trimmedBoth(out);
}

QString withoutLeadingDots(QString name) {
    // One underscore per dot keeps the length, and the loop stops at the first other character:
    // "..a.b" becomes "__a.b".
    for (qsizetype i = 0; i < name.size() && name[i] == u'.'; ++i)
        name[i] = u'_';
    return name;
}

bool isDotsOnly(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c != QLatin1Char('.'))
            return false;
    }
    return true;
}

QString cutToFit(const QString& text, qsizetype maxChars, qsizetype maxBytes) {
    qsizetype chars = 0;
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < text.size() && chars < maxChars) {
        // A surrogate pair counts as one character but moves end by two UTF-16 units. A lone
        // surrogate counts as three bytes, the size of the U+FFFD that stands for it in UTF-8.
        const bool pair =
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        const char32_t code =
            pair ? QChar::surrogateToUcs4(text[end], text[end + 1]) : char32_t(text[end].unicode());
        const qsizetype width = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        // Tested before the character is taken, so it goes in whole or not at all: "aé€" with
        // maxBytes 4 uses 1 + 2 bytes, the next 3 would make 6, and "aé" is returned.
        if (bytes + width > maxBytes)
            break;
        bytes += width;
        ++chars;
        end += pair ? 2 : 1;
    }
    return text.left(end);
}
