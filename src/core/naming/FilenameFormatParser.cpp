/*
 * Takes a filename format apart by eating a working copy from both ends and then from the front.
 * parse() first cuts off the prefix and the suffix, so that the loop sees only tags with
 * separators between them. Tags are checked by isKnownTag(), the texts around them by
 * isValidSeparator(), and errors leave through fail(), which empties the lists.
 */
#include "core/naming/FilenameFormatParser.h"

#include "core/naming/NamingMessages.h"
#include "core/naming/TagPlaceholders.h"

namespace {

struct Brackets {
    qsizetype open = -1;
    qsizetype close = -1;
    bool found() const { return open >= 0 && close >= 0; }
};

// The first "<" and the first ">" at or after it.
Brackets findBrackets(const QString& s) {
    Brackets b;
    b.open = s.indexOf(QLatin1Char('<'));
    if (b.open >= 0)
        b.close = s.indexOf(QLatin1Char('>'), b.open);
    return b;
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
    return tagCode(tag) >= 0;
}

int FilenameFormatParser::isValidSeparator(const QString& text) const {
    if (text.isEmpty()) {
        m_notifier.message(kMsgNullSeparator);
        return 0;
    }
    if (containsAnyOf(text, kIllegalNameChars)) {
        m_notifier.message(kMsgIllegalNameChars);
        return 0;
    }
    return 1;
}

// A bad separator has already been reported by isValidSeparator(), so the user gets that message
// first and this general one after it.
int FilenameFormatParser::fail() {
    m_parsed.m_tags.clear();
    m_parsed.m_separators.clear();
    m_notifier.message(kMsgInvalidFormat);
    return 0;
}

int FilenameFormatParser::parse() {
    QString s = m_format;
    m_parsed.m_tags.clear();
    m_parsed.m_separators.clear();

    const Brackets first = findBrackets(s);
    if (!first.found())
        return fail();

    if (first.open == 0) {
        m_parsed.m_prefix.clear();
    } else {
        const QString prefix = s.left(first.open);
        // From here on the working text starts with "<", which the loop relies on when it takes a
        // tag from the front.
        s.remove(0, first.open);
        if (!isValidSeparator(prefix))
            return fail();
        m_parsed.m_prefix = prefix;
    }

    const qsizetype lastClose = s.lastIndexOf(QLatin1Char('>'));
    // A ">" is sure to exist, because the first bracket pair was found and only text before its
    // "<" was removed.
    if (lastClose != s.size() - 1) {
        const QString suffix = s.mid(lastClose + 1);
        s.truncate(lastClose + 1);
        if (!isValidSeparator(suffix))
            return fail();
        m_parsed.m_suffix = suffix;
    } else {
        m_parsed.m_suffix.clear();
    }

    // For "<Artist> - <Title>" the first pass stores "<Artist>" and " - ", and the second stores
    // "<Title>" and ends on the empty rest. There is thus one separator fewer than there are tags.
    for (;;) {
        const Brackets tagAt = findBrackets(s);
        if (!tagAt.found())
            return fail();
        const QString tag = s.left(tagAt.close + 1);
        s.remove(0, tagAt.close + 1);
        if (!isKnownTag(tag))
            return fail();
        m_parsed.m_tags.append(tag);
        if (s.isEmpty())
            break;

        const Brackets next = findBrackets(s);
        if (!next.found())
            return fail();
        // Adjacent tags as in "<Artist><Title>" give an empty text here and are refused.
        const QString separator = s.left(next.open);
        if (!isValidSeparator(separator))
            return fail();
        m_parsed.m_separators.append(separator);
        s.remove(0, next.open);
    }
    return m_parsed.m_tags.isEmpty() ? 0 : 1;
}
