// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/FilenameFormatParser.h"

#include "core/naming/NamingMessages.h"
#include "core/naming/TagPlaceholders.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Splits a filename format into prefix, placeholders, separators and suffix. parse() cuts off the
// prefix and the suffix first, then eats the rest from the left, a placeholder and the separator
// after it at a time, so a success leaves one tag more than separators. While the text shrinks, an
// offset keeps its place in the original format for the positions in the reasons. Failures end in
// fail(), which stores the reason and sends the general message, after any message
// isValidSeparator() has sent.
struct Brackets {
    qsizetype open = -1;
    qsizetype close = -1;
    bool found() const { return open >= 0 && close >= 0; }
};

// The first "<" and the first ">" at or after it.
Brackets findBrackets(const QString& s) {
    Brackets b;
    b.open = s.indexOf(QLatin1Char('<'));
    // Searching from the "<" passes over an earlier ">": in "a>b<Title>" open is 3 and close is 9.
    // Without a "<", close stays -1 even if there is a ">".
    if (b.open >= 0)
        b.close = s.indexOf(QLatin1Char('>'), b.open);
    return b;
}

QString placeholderList() {
    QStringList placeholders;
    // Relies on the codes running from 0 without a gap and on an empty text after the last one; a
    // gap would cut the list short.
    for (int code = 0; !placeholderText(code).isEmpty(); ++code)
        placeholders.append(placeholderText(code));
    return placeholders.join(QStringLiteral(", "));
}

// The reasons a format is refused; `at` counts characters from 0.
QString unknownPlaceholderReason(const QString& tag) {
    return QCoreApplication::translate("FilenameFormatParser",
                                       "'%1' is not a placeholder; the placeholders are %2")
        .arg(tag, placeholderList());
}
QString noPlaceholderReason(const QString& format) {
    if (format.isEmpty())
        return QCoreApplication::translate(
            "FilenameFormatParser", "the format is empty; it needs a placeholder such as <Artist>");
    return QCoreApplication::translate("FilenameFormatParser",
                                       "'%1' holds no placeholder; the placeholders are %2")
        .arg(format, placeholderList());
}
QString unclosedReason(qsizetype at) {
    return QCoreApplication::translate("FilenameFormatParser",
                                       "the '<' at character %1 is not closed by '>'")
        .arg(at + 1);
}
QString strayCloseReason(qsizetype at) {
    return QCoreApplication::translate("FilenameFormatParser",
                                       "the '>' at character %1 closes no placeholder")
        .arg(at + 1);
}

bool containsAnyOf(const QString& text, const QString& chars) {
    for (QChar c : chars) {
        if (text.contains(c))
            return true;
    }
    return false;
}

} // namespace

FilenameFormatParser::FilenameFormatParser(QString format, INotifier& notifier)
    : m_format(std::move(format)), m_notifier(notifier) {}

bool FilenameFormatParser::isKnownTag(const QString& tag) const {
    // The tag is looked up with its brackets, and a negative code means unknown.
    return tagCode(tag) >= 0;
}

int FilenameFormatParser::isValidSeparator(const QString& text) const {
    // From parse() only a separator can be empty here, since a prefix or suffix is checked only
    // when there is one.
    if (text.isEmpty()) {
        m_notifier.message(nullSeparatorMessage());
        return 0;
    }
    if (containsAnyOf(text, kIllegalNameChars)) {
        m_notifier.message(illegalNameCharsMessage());
        return 0;
    }
    return 1;
}

// Clears the lists because tags may have been added before the error; m_prefix and m_suffix keep
// what they hold. The return value is always 0, so parse() can return the call itself.
int FilenameFormatParser::fail(const QString& reason) {
    m_parsed.m_tags.clear();
    m_parsed.m_separators.clear();
    m_failureReason = reason;
    m_notifier.message(invalidFormatMessage());
    return 0;
}

// Called once isValidSeparator() has refused the text, to find out why. Brackets are looked for
// first, so that they are explained as a bracket mistake and not as a forbidden character.
QString FilenameFormatParser::separatorReason(const QString& what, const QString& text,
                                              qsizetype at) const {
    if (const qsizetype open = text.indexOf(QLatin1Char('<')); open >= 0)
        return unclosedReason(at + open);
    if (const qsizetype close = text.indexOf(QLatin1Char('>')); close >= 0)
        return strayCloseReason(at + close);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (kIllegalNameChars.contains(text[i]))
            return QCoreApplication::translate(
                       "FilenameFormatParser",
                       "%1 '%2' holds '%3' at character %4, which a file or folder "
                       "name can't contain (any of %5)")
                .arg(what, text, text[i])
                .arg(at + i + 1)
                .arg(kIllegalNameChars);
    }
    // Reached when the text holds neither a bracket nor a listed character, as an empty text
    // would.
    return QCoreApplication::translate("FilenameFormatParser",
                                       "%1 '%2' at character %3 cannot be used")
        .arg(what, text)
        .arg(at + 1);
}

// Example: "01 <Artist> - <Title> x" gives the prefix "01 " (offset 3) and the suffix " x". The
// loop then takes "<Artist>" (offset 11), the separator " - " (offset 14) and "<Title>" (offset
// 21), and stops because nothing is left.
int FilenameFormatParser::parse() {
    QString s = m_format;
    qsizetype offset = 0; // where s starts in m_format
    m_parsed.m_tags.clear();
    m_parsed.m_separators.clear();
    m_failureReason.clear();

    const Brackets first = findBrackets(s);
    // A "<" without a ">" after it is unclosed; anything else without a pair, a lone ">" included,
    // counts as having no placeholder.
    if (!first.found())
        return fail(first.open >= 0 ? unclosedReason(first.open) : noPlaceholderReason(s));

    if (first.open == 0) {
        m_parsed.m_prefix.clear();
    } else {
        const QString prefix = s.left(first.open);
        s.remove(0, first.open);
        offset = first.open;
        if (!isValidSeparator(prefix))
            return fail(separatorReason(
                QCoreApplication::translate("FilenameFormatParser",
                                            "the text before the first placeholder"),
                prefix, 0));
        m_parsed.m_prefix = prefix;
    }

    // Cannot be -1: a closed pair was found above, and only text before its "<" has been removed.
    const qsizetype lastClose = s.lastIndexOf(QLatin1Char('>'));
    if (lastClose != s.size() - 1) {
        const QString suffix = s.mid(lastClose + 1);
        s.truncate(lastClose + 1);
        if (!isValidSeparator(suffix))
            return fail(
                separatorReason(QCoreApplication::translate("FilenameFormatParser",
                                                            "the text after the last placeholder"),
                                suffix, offset + lastClose + 1));
        m_parsed.m_suffix = suffix;
    } else {
        m_parsed.m_suffix.clear();
    }

    for (;;) {
        const Brackets tagAt = findBrackets(s);
        if (!tagAt.found())
            return fail(unclosedReason(offset));
        // The text starts with "<" at the top of each pass, so this is the whole placeholder. A
        // missing ">" makes it run on: "<Art<Title>" is taken as one tag and refused as unknown.
        const QString tag = s.left(tagAt.close + 1);
        s.remove(0, tagAt.close + 1);
        offset += tagAt.close + 1;
        if (!isKnownTag(tag))
            return fail(unknownPlaceholderReason(tag));
        m_parsed.m_tags.append(tag);
        if (s.isEmpty())
            break;

        const Brackets next = findBrackets(s);
        // With the suffix gone the text ends in ">", so a missing pair means there is no "<" left
        // and the search for ">" must succeed. "<Artist> a>" is reported at character 11: offset
        // 8, index 2, plus 1.
        if (!next.found())
            return fail(strayCloseReason(offset + s.indexOf(QLatin1Char('>'))));
        const QString separator = s.left(next.open);
        if (!isValidSeparator(separator)) {
            // Two placeholders that touch get a reason of their own: "<Artist><Title>" is reported
            // at character 9, where the second one starts.
            if (separator.isEmpty())
                return fail(QCoreApplication::translate(
                                "FilenameFormatParser",
                                "there is no separator between '%1' and '%2' at "
                                "character %3; placeholders need a text between them "
                                "such as ' - '")
                                .arg(tag, s.left(next.close + 1))
                                .arg(offset + 1));
            return fail(separatorReason(
                QCoreApplication::translate("FilenameFormatParser", "the separator after '%1'")
                    .arg(tag),
                separator, offset));
        }
        m_parsed.m_separators.append(separator);
        // Leaves the next "<" at the front, which the top of the loop depends on.
        s.remove(0, next.open);
        offset += next.open;
    }
    return m_parsed.m_tags.isEmpty() ? 0 : 1;
}
