/*
 * Breaks a filename format into prefix, tags, separators and suffix. Parse() trims the outer texts
 * off a copy of the format, then alternates between a tag and a separator until nothing is left.
 * IsValidSeparator() applies the same rules to the prefix, suffix and separators, and failures in
 * Parse() end in fail(), so the lists are empty whenever 0 is returned that way.
 */
#include "core/naming/FormatParse.h"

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
    // Without a "<" the search for ">" is skipped and close stays -1, so found() is false for a
    // text such as "a>".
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

CFormatParse::CFormatParse(QString format, INotifier& notifier)
    : m_strFormat(std::move(format)), m_notifier(notifier) {}

bool CFormatParse::IsKnownTag(const QString& tag) const {
    return tagCode(tag) >= 0;
}

int CFormatParse::IsValidSeparator(const QString& text) const {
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

// Adds the general message to the specific one IsValidSeparator() may have sent just before.
int CFormatParse::fail() {
    m_parsed.m_lstTags.clear();
    m_parsed.m_lstSeparators.clear();
    m_notifier.message(kMsgInvalidFormat);
    return 0;
}

int CFormatParse::Parse() {
    QString s = m_strFormat;
    m_parsed.m_lstTags.clear();
    m_parsed.m_lstSeparators.clear();

    const Brackets first = findBrackets(s);
    if (!first.found())
        return fail();

    if (first.open == 0) {
        m_parsed.m_strPrefix.clear();
    } else {
        const QString prefix = s.left(first.open);
        s.remove(0, first.open);
        if (!IsValidSeparator(prefix))
            return fail();
        m_parsed.m_strPrefix = prefix;
    }

    // Searching from the end finds the last tag's bracket, so in "<Artist> - <Title> x" only " x"
    // is the suffix.
    const qsizetype lastClose = s.lastIndexOf(QLatin1Char('>'));
    if (lastClose != s.size() - 1) {
        const QString suffix = s.mid(lastClose + 1);
        s.truncate(lastClose + 1);
        if (!IsValidSeparator(suffix))
            return fail();
        m_parsed.m_strSuffix = suffix;
    } else {
        m_parsed.m_strSuffix.clear();
    }

    for (;;) {
        const Brackets tagAt = findBrackets(s);
        if (!tagAt.found())
            return fail();
        // The tag keeps its brackets, both for the lookup and in the stored list.
        const QString tag = s.left(tagAt.close + 1);
        s.remove(0, tagAt.close + 1);
        if (!IsKnownTag(tag))
            return fail();
        m_parsed.m_lstTags.append(tag);
        if (s.isEmpty())
            break;

        // The suffix is already gone, so text after a tag must lead to another complete tag;
        // otherwise the format is invalid.
        const Brackets next = findBrackets(s);
        if (!next.found())
            return fail();
        const QString separator = s.left(next.open);
        if (!IsValidSeparator(separator))
            return fail();
        m_parsed.m_lstSeparators.append(separator);
        // Leaves the next "<" at the front for the following pass.
        s.remove(0, next.open);
    }
    return m_parsed.m_lstTags.isEmpty() ? 0 : 1;
}
