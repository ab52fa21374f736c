// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/CorrectCase.h"

namespace {

// The characters that split a text into words: the default case symbols without the
// digits, with the space.
const QString& wordSeparators() {
    static const QString separators = QStringLiteral("()[]{} .~`!@#$%^&*-_+=|\\:;\"<>,?/");
    return separators;
}

bool isSeparator(QChar c) {
    return wordSeparators().contains(c);
}

// Upper-cases the one character at i, in place; a character outside the basic plane is
// taken whole, so the text keeps its length and the indexes of the rules stay valid.
void upperAt(QString& text, qsizetype i) {
    if (i >= text.size())
        return;
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        const char32_t upper = QChar::toUpper(QChar::surrogateToUcs4(c, text[i + 1]));
        if (QChar::requiresSurrogates(upper)) {
            text[i] = QChar(QChar::highSurrogate(upper));
            text[i + 1] = QChar(QChar::lowSurrogate(upper));
        }
        return;
    }
    text[i] = c.toUpper();
}

// A run of white space that starts with a space becomes one space; a run that starts
// with another white-space character (a tab) stays as it is.
QString collapseSpaces(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        out.append(text[i]);
        if (text[i] != u' ')
            continue;
        while (i + 1 < text.size() && text[i + 1].isSpace())
            ++i;
    }
    return out;
}

// Each character that follows a symbol becomes a capital; the walk sees the characters
// it has already changed.
void capitalizeAfterSymbols(QString& text, const QString& symbols) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (symbols.contains(text[i]))
            upperAt(text, i + 1);
    }
}

bool equalsAny(const QString& word, const QStringList& entries) {
    for (const QString& entry : entries) {
        if (word.compare(entry, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

struct ParsedLists {
    QStringList prefixes;
    QStringList lowers;
    QStringList uppers;
};

QString correctWord(QString word, const ParsedLists& lists) {
    for (const QString& prefix : lists.prefixes) {
        if (word.size() > prefix.size() &&
            QStringView(word).first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0)
            upperAt(word, prefix.size());
    }
    if (equalsAny(word, lists.lowers))
        word = word.toLower();
    if (equalsAny(word, lists.uppers))
        word = word.toUpper();
    return word;
}

// Walks the alternating runs of separators and words, keeping the separators and
// putting each word through the word rules.
QString correctWords(const QString& text, const ParsedLists& lists) {
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype separatorStart = i;
        while (i < text.size() && isSeparator(text[i]))
            ++i;
        out.append(QStringView(text).sliced(separatorStart, i - separatorStart));
        const qsizetype wordStart = i;
        while (i < text.size() && !isSeparator(text[i]))
            ++i;
        if (i > wordStart)
            out.append(correctWord(text.sliced(wordStart, i - wordStart), lists));
    }
    return out;
}

} // namespace

QString correctCase(const QString& text, const CaseWordLists& lists) {
    if (text.isEmpty())
        return text;

    QString work = text;
    work.replace(u'_', u' ');
    work.replace(QStringLiteral("%20"), QStringLiteral(" "));
    work = collapseSpaces(work.trimmed().toLower());
    capitalizeAfterSymbols(work, lists.caseSymbols.trimmed() + u' ');

    const ParsedLists parsed{parseWordList(lists.prefixWords), parseWordList(lists.lowerWords),
                             parseWordList(lists.upperWords)};
    QString result = correctWords(work, parsed);
    upperAt(result, 0);
    return result;
}
