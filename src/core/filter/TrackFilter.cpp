// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filter/TrackFilter.h"

#include "core/filter/FoldedText.h"
#include "core/filter/ParallelPieces.h"
#include "core/tags/ListColumns.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <optional>

// One term of a parsed filter, or a group of terms.
struct TrackFilter::Node {
    enum class Kind {
        All,      // every child holds
        Any,      // some child holds
        Not,      // the one child does not hold
        Word,     // the folded text occurs in some column
        Contains, // the column contains the folded text
        Equals,   // the column equals the folded text
        Empty,    // the column is empty (blanks only)
        Matches,  // the column matches the regular expression
        Range,    // the column's number lies in [low, high]
        HasFlag,  // the file has a picture, lyrics, an ID3v1.1 or an ID3v2 tag
        StatusOk, // the file's error entry shows no error
    };
    enum class Flag { Picture, Lyrics, V1, V2 };

    Kind kind = Kind::All;
    std::vector<Node> children;
    FilterColumn column;
    QString text;
    QRegularExpression regex;
    qint64 low = std::numeric_limits<qint64>::min();
    qint64 high = std::numeric_limits<qint64>::max();
    Flag flag = Flag::Picture;
    // Of a word: its folded text in UTF-8 for a FilterTextIndex (empty when the index
    // cannot take it), and which fixed texts of the lists hold it.
    QByteArray utf8;
    bool indexable = false;
    unsigned fixedTexts = 0;
    int wordNumber = 0; // among the filter's words, for what a filtering knows of each
    // Of a regular expression: the ASCII letters (lower case), digits and blanks every
    // match starts the text with; empty when there are none.
    QString prefix;
};

namespace {

using Node = TrackFilter::Node;

// A regular expression longer than this is refused: nobody types one, and it bounds the
// work a single match can cost.
constexpr qsizetype kMaxPatternLength = 500;

struct ParseError {
    QString reason;
};

// The texts the lists show from a flag: TagInfo, Lyrics, Picture and a status without
// error. A word found in one of them is found in every row that shows it.
enum FixedText : unsigned { NoV1Tag, V1Tag, NoV2Tag, V2Tag, No, Yes, Ok };
constexpr const char16_t* kFixedTexts[] = {
    u"No ID3v1.1 Tag", u"ID3v1.1 Tag", u"No ID3v2.x Tag", u"ID3v2.x Tag", u"No", u"Yes", u"OK"};
constexpr bool hasFixed(unsigned set, FixedText text) {
    return (set >> unsigned(text)) & 1u;
}

bool isLetterName(QStringView name) {
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        if (!(c.unicode() < 0x80 && c.isLetter()))
            return false;
    }
    return true;
}

std::optional<qint64> plainNumber(QStringView text) {
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// Whether a '|' of the pattern stands outside every group and class, so that the
// pattern's start is one choice of several. Reads conservatively: a pattern this cannot
// follow counts as having one.
bool hasTopLevelChoice(QStringView pattern) {
    int depth = 0;
    bool inClass = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\\') {
            ++i; // the escaped character, whatever it is
            continue;
        }
        if (inClass) {
            if (c == u']')
                inClass = false;
            continue;
        }
        if (c == u'[') {
            inClass = true;
            // A ']' first in the class (after a '^') is one of its characters.
            if (i + 1 < pattern.size() && pattern[i + 1] == u'^')
                ++i;
            if (i + 1 < pattern.size() && pattern[i + 1] == u']')
                ++i;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            depth = std::max(0, depth - 1);
        } else if (c == u'|' && depth == 0) {
            return true;
        }
    }
    return inClass; // an open class: not followed
}

// The plain characters an expression anchored at the start ("^the ") requires there, in
// lower case: ASCII letters, digits and blanks up to the first other character, less the
// last one when a quantifier lets it go. With letter case ignored an ASCII letter matches
// itself in either case, and only non-ASCII letters besides (the Kelvin sign for "k"), so
// a text whose first characters are ASCII and differ cannot match.
QString anchoredPrefix(QStringView pattern) {
    if (!pattern.startsWith(u'^') || hasTopLevelChoice(pattern))
        return {};
    QString prefix;
    qsizetype i = 1;
    for (; i < pattern.size(); ++i) {
        const char16_t c = pattern[i].unicode();
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                           (c >= u'0' && c <= u'9') || c == u' ';
        if (!plain)
            break;
        prefix += QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    }
    if (i < pattern.size() && !prefix.isEmpty() &&
        (pattern[i] == u'*' || pattern[i] == u'?' || pattern[i] == u'{'))
        prefix.chop(1);
    return prefix;
}

// False when the text cannot start with the prefix of an anchored expression.
bool mayStartWith(QStringView text, QStringView prefix) {
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80)
            return true; // left to the expression
        if ((c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c) != prefix[i].unicode())
            return false;
    }
    return true;
}

class Parser {
public:
    explicit Parser(const QString& text) : m_text(text) {}

    Node parseAll() {
        Node node = parseSequence(false);
        skipBlanks();
        if (!atEnd())
            throw ParseError{
                QCoreApplication::translate("TrackFilter", "')' has no '(' before it")};
        return node;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text[m_pos]; }
    void skipBlanks() {
        while (!atEnd() && peek().isSpace())
            ++m_pos;
    }
    static bool endsBareText(QChar c) {
        return c.isSpace() || c == u'|' || c == u'(' || c == u')' || c == u'"';
    }

    // Terms side by side, up to the end or a ')'.
    Node parseSequence(bool inGroup) {
        Node all;
        all.kind = Node::Kind::All;
        for (;;) {
            skipBlanks();
            if (atEnd() || peek() == u')')
                break;
            if (peek() == u'|')
                throw ParseError{
                    QCoreApplication::translate("TrackFilter", "'|' needs a term on each side")};
            all.children.push_back(parseEither());
        }
        if (inGroup && all.children.empty())
            throw ParseError{QCoreApplication::translate("TrackFilter", "'()' holds no term")};
        if (all.children.size() == 1)
            return std::move(all.children.front());
        return all;
    }

    // a | b | c
    Node parseEither() {
        Node first = parseUnary();
        skipBlanks();
        if (peek() != u'|')
            return first;
        Node any;
        any.kind = Node::Kind::Any;
        any.children.push_back(std::move(first));
        while (peek() == u'|') {
            ++m_pos;
            skipBlanks();
            if (atEnd() || peek() == u')' || peek() == u'|')
                throw ParseError{
                    QCoreApplication::translate("TrackFilter", "'|' needs a term on each side")};
            any.children.push_back(parseUnary());
            skipBlanks();
        }
        return any;
    }

    Node parseUnary() {
        if (peek() == u'-') {
            ++m_pos;
            // A dash on its own, as in "Artist - Title", asks for nothing.
            if (atEnd() || peek().isSpace() || peek() == u'|' || peek() == u')')
                return Node{};
            Node negated;
            negated.kind = Node::Kind::Not;
            ++m_negations;
            negated.children.push_back(parseUnary());
            --m_negations;
            return negated;
        }
        return parseAtom();
    }

    Node parseAtom() {
        m_endsInOpenWord = false;
        if (peek() == u'(') {
            ++m_pos;
            Node group = parseSequence(true);
            if (peek() != u')')
                throw ParseError{QCoreApplication::translate("TrackFilter", "'(' is not closed")};
            ++m_pos;
            return group;
        }
        if (peek() == u'"')
            return wordNode(quoted());
        const qsizetype start = m_pos;
        while (!atEnd() && !endsBareText(peek()) && peek() != u':' && peek() != u'=')
            ++m_pos;
        const QString name = m_text.mid(start, m_pos - start);
        if (!atEnd() && (peek() == u':' || peek() == u'=') && isLetterName(name)) {
            const bool equals = peek() == u'=';
            ++m_pos;
            return keyedTerm(name, equals);
        }
        // An ordinary word, colons and all.
        while (!atEnd() && !endsBareText(peek()))
            ++m_pos;
        m_endsInOpenWord = atEnd() && m_negations == 0;
        return wordNode(m_text.mid(start, m_pos - start));
    }

public:
    // Whether the text ends in a word or a contains-value that more letters only narrow:
    // not negated, not quoted, nothing after it.
    bool endsInOpenWord() const { return m_endsInOpenWord; }

private:
    // The text of "...", with \" and \\ for a quote and a backslash; m_pos on the quote.
    QString quoted() {
        ++m_pos;
        QString value;
        while (!atEnd() && peek() != u'"') {
            if (peek() == u'\\' && m_pos + 1 < m_text.size()) {
                ++m_pos;
            }
            value += peek();
            ++m_pos;
        }
        if (atEnd())
            throw ParseError{QCoreApplication::translate("TrackFilter", "a quote is not closed")};
        ++m_pos;
        return value;
    }

    QString bareValue() {
        const qsizetype start = m_pos;
        while (!atEnd() && !endsBareText(peek()))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    Node wordNode(const QString& word) {
        Node node;
        node.kind = Node::Kind::Word;
        node.wordNumber = m_words++;
        node.text = foldedText(word);
        node.indexable = FilterTextIndex::takes(node.text);
        if (node.indexable)
            node.utf8 = node.text.toUtf8();
        for (size_t i = 0; i < std::size(kFixedTexts); ++i) {
            if (containsFolded(kFixedTexts[i], node.text))
                node.fixedTexts |= 1u << i;
        }
        return node;
    }

    static FilterColumn columnNamed(const QString& name) {
        if (std::optional<FilterColumn> column = filterColumnNamed(name))
            return *column;
        throw ParseError{
            QCoreApplication::translate("TrackFilter", "'%1' is not a column; the columns are %2")
                .arg(name, filterColumnNames().join(QStringLiteral(", ")))};
    }

    Node keyedTerm(const QString& key, bool equals) {
        const QString lowerKey = key.toLower();
        const QString spelled = key + (equals ? QStringLiteral("=") : QStringLiteral(":"));
        if (!equals &&
            (lowerKey == QLatin1String("missing") || lowerKey == QLatin1String("has") ||
             (lowerKey == QLatin1String("status") && peek() != u'"' && peek() != u'/'))) {
            const qsizetype at = m_pos;
            const QString value = peek() == u'"' ? quoted() : bareValue();
            if (lowerKey == QLatin1String("missing")) {
                if (value.isEmpty())
                    throw ParseError{QCoreApplication::translate(
                        "TrackFilter", "'missing:' needs a column after it")};
                Node node;
                node.kind = Node::Kind::Empty;
                node.column = columnNamed(value);
                return node;
            }
            if (lowerKey == QLatin1String("has"))
                return hasNode(value);
            const QString lowerValue = value.toLower();
            if (lowerValue == QLatin1String("ok") || lowerValue == QLatin1String("error")) {
                Node ok;
                ok.kind = Node::Kind::StatusOk;
                if (lowerValue == QLatin1String("ok"))
                    return ok;
                Node notOk;
                notOk.kind = Node::Kind::Not;
                notOk.children.push_back(std::move(ok));
                return notOk;
            }
            m_pos = at; // any other status text: the Status column contains it
        }
        const FilterColumn column = columnNamed(key);
        Node node;
        node.column = column;
        if (peek() == u'"') {
            const QString value = quoted();
            node.kind = value.trimmed().isEmpty()
                            ? Node::Kind::Empty
                            : (equals ? Node::Kind::Equals : Node::Kind::Contains);
            node.text = foldedText(value);
            return node;
        }
        if (peek() == u'/' && !equals)
            return regexNode(column, spelled);
        const QString value = bareValue();
        if (value.isEmpty())
            throw ParseError{
                QCoreApplication::translate("TrackFilter", "'%1' needs a value after it")
                    .arg(spelled)};
        if (isNumberColumn(column)) {
            if (std::optional<Node> range = numberNode(column, value, spelled))
                return *range;
        } else if (looksNumeric(value)) {
            throw ParseError{QCoreApplication::translate(
                                 "TrackFilter", "%1 is not a number column; ranges and comparisons "
                                                "take Year, Track, FileSize, HeaderPosition, "
                                                "Bitrate or Frames")
                                 .arg(column.title)};
        }
        node.kind = equals ? Node::Kind::Equals : Node::Kind::Contains;
        node.text = foldedText(value);
        m_endsInOpenWord = !equals && atEnd() && m_negations == 0;
        return node;
    }

    static Node hasNode(const QString& value) {
        Node node;
        node.kind = Node::Kind::HasFlag;
        const QString lower = value.toLower();
        if (lower == QLatin1String("picture"))
            node.flag = Node::Flag::Picture;
        else if (lower == QLatin1String("lyrics"))
            node.flag = Node::Flag::Lyrics;
        else if (lower == QLatin1String("v1"))
            node.flag = Node::Flag::V1;
        else if (lower == QLatin1String("v2"))
            node.flag = Node::Flag::V2;
        else
            throw ParseError{
                QCoreApplication::translate("TrackFilter",
                                            "'has:%1' is unknown; has: takes picture, lyrics, v1 "
                                            "or v2")
                    .arg(value)};
        return node;
    }

    // "<5", "1970..1979": a comparison or a range, as a number column takes them.
    static bool looksNumeric(QStringView value) {
        if (value.startsWith(u'<') || value.startsWith(u'>'))
            return true;
        const qsizetype dots = value.indexOf(u"..");
        if (dots < 0)
            return false;
        const QStringView from = value.left(dots);
        const QStringView to = value.mid(dots + 2);
        return (from.isEmpty() || plainNumber(from)) && (to.isEmpty() || plainNumber(to)) &&
               !(from.isEmpty() && to.isEmpty());
    }

    // A number term of a number column; nothing for a value that is no number at all,
    // which is then looked for as text.
    static std::optional<Node> numberNode(const FilterColumn& column, const QString& value,
                                          const QString& spelled) {
        Node node;
        node.kind = Node::Kind::Range;
        node.column = column;
        const auto number = [&](QStringView text) {
            if (std::optional<qint64> n = plainNumber(text))
                return *n;
            throw ParseError{
                QCoreApplication::translate("TrackFilter", "'%1%2' needs a whole number, not '%3'")
                    .arg(spelled, value, text.toString())};
        };
        if (const qsizetype dots = value.indexOf(QLatin1String("..")); dots >= 0) {
            const QStringView from = QStringView(value).left(dots);
            const QStringView to = QStringView(value).mid(dots + 2);
            if (from.isEmpty() && to.isEmpty())
                throw ParseError{QCoreApplication::translate(
                                     "TrackFilter", "'%1..' needs a number on at least one side")
                                     .arg(spelled)};
            if (!from.isEmpty())
                node.low = number(from);
            if (!to.isEmpty())
                node.high = number(to);
            if (node.low > node.high)
                throw ParseError{QCoreApplication::translate("TrackFilter",
                                                             "the range '%1' starts above its end")
                                     .arg(value)};
            return node;
        }
        if (value.startsWith(QLatin1String("<=")))
            node.high = number(QStringView(value).mid(2));
        else if (value.startsWith(QLatin1String(">=")))
            node.low = number(QStringView(value).mid(2));
        else if (value.startsWith(u'<'))
            node.high = number(QStringView(value).mid(1)) - 1;
        else if (value.startsWith(u'>'))
            node.low = number(QStringView(value).mid(1)) + 1;
        else if (std::optional<qint64> n = plainNumber(value))
            node.low = node.high = *n;
        else
            return std::nullopt;
        return node;
    }

    // column:/expression/, with \/ for a slash inside; m_pos on the first slash.
    Node regexNode(const FilterColumn& column, const QString& spelled) {
        ++m_pos;
        QString pattern;
        while (!atEnd() && peek() != u'/') {
            if (peek() == u'\\' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'/')
                ++m_pos;
            else if (peek() == u'\\' && m_pos + 1 < m_text.size()) {
                pattern += peek();
                ++m_pos;
            }
            pattern += peek();
            ++m_pos;
        }
        if (atEnd())
            throw ParseError{
                QCoreApplication::translate(
                    "TrackFilter", "the regular expression after '%1' is not closed with '/'")
                    .arg(spelled)};
        ++m_pos;
        if (pattern.size() > kMaxPatternLength)
            throw ParseError{
                QCoreApplication::translate("TrackFilter",
                                            "the regular expression after '%1' is longer than %2 "
                                            "characters")
                    .arg(spelled)
                    .arg(kMaxPatternLength)};
        Node node;
        node.kind = Node::Kind::Matches;
        node.column = column;
        node.regex =
            QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::UseUnicodePropertiesOption);
        if (!node.regex.isValid())
            throw ParseError{QCoreApplication::translate(
                                 "TrackFilter", "the regular expression '%1' is malformed: %2")
                                 .arg(pattern, node.regex.errorString())};
        node.regex.optimize();
        node.prefix = anchoredPrefix(pattern);
        return node;
    }

public:
    int wordCount() const { return m_words; }

private:
    const QString& m_text;
    int m_words = 0;
    qsizetype m_pos = 0;
    int m_negations = 0; // how many "-" the term being read is under
    bool m_endsInOpenWord = false;
};

// How much a term costs to test, roughly: flags and numbers, one column, a regular
// expression, every column.
int costOf(const Node& node) {
    switch (node.kind) {
    case Node::Kind::HasFlag:
    case Node::Kind::StatusOk:
    case Node::Kind::Empty:
    case Node::Kind::Range:
        return 0;
    case Node::Kind::Contains:
    case Node::Kind::Equals:
        return 1;
    case Node::Kind::Matches:
        return 2;
    case Node::Kind::Word:
        return 3;
    default: {
        int cost = 0;
        for (const Node& child : node.children)
            cost = std::max(cost, costOf(child));
        return cost;
    }
    }
}

// Terms that must all hold (or of which one must) are tested cheapest first: the answer is
// the same, and a row fails or passes sooner.
void orderByCost(Node& node) {
    for (Node& child : node.children)
        orderByCost(child);
    if (node.kind == Node::Kind::All || node.kind == Node::Kind::Any)
        std::stable_sort(node.children.begin(), node.children.end(),
                         [](const Node& a, const Node& b) { return costOf(a) < costOf(b); });
}

bool hasFlag(const TrackStore& store, qsizetype element, Node::Flag flag) {
    switch (flag) {
    case Node::Flag::Picture:
        return !store.id3v2(element).noPicture;
    case Node::Flag::Lyrics:
        return !store.id3v2(element).noLyrics;
    case Node::Flag::V1:
        return !store.id3v1(element).noTag;
    case Node::Flag::V2:
        return !store.id3v2(element).noTag;
    }
    return false;
}

// Whether the folded word occurs in some column of the row. The texts are looked at where
// they are kept, without the copies the cells are: FileName is part of FilePath, and the
// columns of fixed texts are told by their flags.
bool wordOccurs(const TrackStore& store, TrackList list, qsizetype element, const QString& word) {
    const bool ascii = isAsciiText(word);
    const auto in = [&word, ascii](QStringView text) { return containsFolded(text, word, ascii); };
    const auto tagTexts = [&](const auto& rec) {
        return in(rec.title) || in(rec.artist) || in(rec.album) || in(rec.year) ||
               in(rec.comment) || in(rec.track) || in(rec.genre);
    };
    if (list == TrackList::Id3v1) {
        const Id3v1Record& rec = store.id3v1(element);
        if (tagTexts(rec) || in(rec.noTag ? u"No ID3v1.1 Tag" : u"ID3v1.1 Tag"))
            return true;
    } else {
        const Id3v2Record& rec = store.id3v2(element);
        if (tagTexts(rec) || in(rec.noTag ? u"No ID3v2.x Tag" : u"ID3v2.x Tag") ||
            in(rec.noLyrics ? u"No" : u"Yes") || in(rec.noPicture ? u"No" : u"Yes"))
            return true;
    }
    // The path as kept: bytes that are not UTF-8 are shown as a replacement character,
    // which no typed word holds, so they need not be replaced to be looked through.
    if (in(store.file(element).filePath))
        return true;
    // Each MPEG text read alone: most rows are decided before all are looked at, and a
    // whole record would be built for each.
    for (QString MpegRecord::*field :
         {&MpegRecord::fileSize, &MpegRecord::headerPosition, &MpegRecord::length,
          &MpegRecord::mpegVersion, &MpegRecord::bitrate, &MpegRecord::frequency, &MpegRecord::mode,
          &MpegRecord::frames, &MpegRecord::crc, &MpegRecord::copyright, &MpegRecord::original,
          &MpegRecord::emphasis}) {
        if (in(store.mpegText(element, field)))
            return true;
    }
    const ErrorStatus& status = store.status(element);
    return status.showsOk() ? in(u"OK") : in(status.text());
}

} // namespace

// What one filtering with folded texts knows: the index, and by word which groups of
// shared MPEG texts hold it.
struct TrackFilter::IndexedWords {
    const FilterTextIndex& index;
    std::vector<std::vector<bool>> groupsHolding; // by word number
};

namespace {

using IndexedWords = TrackFilter::IndexedWords;

// A word looked up in the folded texts of the index; the fixed texts by the flags.
bool wordInIndex(const Node& node, const TrackStore& store, TrackList list, qsizetype element,
                 const IndexedWords& words) {
    const unsigned fixed = node.fixedTexts;
    if (list == TrackList::Id3v1) {
        if (hasFixed(fixed, store.id3v1(element).noTag ? NoV1Tag : V1Tag))
            return true;
    } else {
        const Id3v2Record& rec = store.id3v2(element);
        if (hasFixed(fixed, rec.noTag ? NoV2Tag : V2Tag) ||
            hasFixed(fixed, rec.noLyrics ? No : Yes) || hasFixed(fixed, rec.noPicture ? No : Yes))
            return true;
    }
    if (hasFixed(fixed, Ok) && store.status(element).showsOk())
        return true;
    if (words.groupsHolding[size_t(node.wordNumber)][words.index.groupOf(element)])
        return true;
    return holdsBytes(words.index.texts(element, list), node.utf8);
}

bool holds(const Node& node, const TrackStore& store, TrackList list, qsizetype element,
           const IndexedWords* index = nullptr) {
    switch (node.kind) {
    case Node::Kind::All:
        for (const Node& child : node.children) {
            if (!holds(child, store, list, element, index))
                return false;
        }
        return true;
    case Node::Kind::Any:
        for (const Node& child : node.children) {
            if (holds(child, store, list, element, index))
                return true;
        }
        return false;
    case Node::Kind::Not:
        return !holds(node.children.front(), store, list, element, index);
    case Node::Kind::Word:
        if (index && node.indexable)
            return wordInIndex(node, store, list, element, *index);
        return wordOccurs(store, list, element, node.text);
    case Node::Kind::Contains:
        return containsFolded(filterColumnText(store, list, element, node.column), node.text);
    case Node::Kind::Equals:
        return equalsFolded(filterColumnText(store, list, element, node.column).trimmed(),
                            node.text.trimmed());
    case Node::Kind::Empty:
        return filterColumnText(store, list, element, node.column).trimmed().isEmpty();
    case Node::Kind::Matches: {
        const QString text = filterColumnText(store, list, element, node.column);
        if (!node.prefix.isEmpty() && !mayStartWith(text, node.prefix))
            return false;
        return node.regex.match(text).hasMatch();
    }
    case Node::Kind::Range: {
        const std::optional<qint64> n =
            cellNumber(filterColumnText(store, list, element, node.column));
        return n && *n >= node.low && *n <= node.high;
    }
    case Node::Kind::HasFlag:
        return hasFlag(store, element, node.flag);
    case Node::Kind::StatusOk:
        return store.status(element).isOk();
    }
    return false;
}

bool hasKind(const Node& node, Node::Kind kind) {
    return node.kind == kind || std::any_of(node.children.begin(), node.children.end(),
                                            [kind](const Node& c) { return hasKind(c, kind); });
}

// A copy whose regular expressions are compiled apart from the original's, for another
// thread to match with.
Node withOwnExpressions(const Node& node) {
    Node copy = node;
    if (copy.kind == Node::Kind::Matches) {
        copy.regex = QRegularExpression(node.regex.pattern(), node.regex.patternOptions());
        copy.regex.optimize();
    }
    for (Node& child : copy.children)
        child = withOwnExpressions(child);
    return copy;
}

// Rows are filtered in pieces of this many.
constexpr qsizetype kChunkRows = 4096;

} // namespace

TrackFilter::TrackFilter() = default;
TrackFilter::~TrackFilter() = default;
TrackFilter::TrackFilter(const TrackFilter&) = default;
TrackFilter& TrackFilter::operator=(const TrackFilter&) = default;
TrackFilter::TrackFilter(TrackFilter&&) noexcept = default;
TrackFilter& TrackFilter::operator=(TrackFilter&&) noexcept = default;

TrackFilter TrackFilter::parse(const QString& text) {
    TrackFilter filter;
    filter.m_text = text;
    if (text.trimmed().isEmpty())
        return filter;
    try {
        Parser parser(text);
        Node root = parser.parseAll();
        orderByCost(root);
        filter.m_hasWords = hasKind(root, Node::Kind::Word);
        filter.m_wordCount = parser.wordCount();
        filter.m_hasExpressions = hasKind(root, Node::Kind::Matches);
        filter.m_root = std::make_shared<const Node>(std::move(root));
        filter.m_endsInOpenWord = parser.endsInOpenWord();
    } catch (const ParseError& error) {
        filter.m_error = error.reason;
    }
    return filter;
}

bool TrackFilter::narrows(const TrackFilter& before) const {
    if (!isValid() || before.showsEverything() || !before.m_endsInOpenWord ||
        m_text.size() <= before.m_text.size() || !m_text.startsWith(before.m_text))
        return false;
    for (QChar c : QStringView(m_text).mid(before.m_text.size())) {
        if (!c.isLetterOrNumber())
            return false;
    }
    return true;
}

bool TrackFilter::isEmpty() const {
    return m_text.trimmed().isEmpty();
}

bool TrackFilter::matches(const TrackStore& store, TrackList list, qsizetype element) const {
    return !m_root || holds(*m_root, store, list, element);
}

QList<qsizetype> TrackFilter::shownRows(const TrackStore& store, TrackList list,
                                        const CancelFlag* cancel,
                                        const FilterTextIndex* index) const {
    const qsizetype count = store.rowCount(list);
    QList<qsizetype> rows;
    if (!m_root) {
        rows.reserve(count);
        for (qsizetype row = 0; row < count && !(cancel && cancel->isCancelled()); ++row)
            rows.append(row);
        return rows;
    }
    std::optional<IndexedWords> words;
    if (index && index->covers(store.elementCount())) {
        words.emplace(IndexedWords{*index, std::vector<std::vector<bool>>(size_t(m_wordCount))});
        const auto collect = [&words](const auto& self, const Node& node) -> void {
            if (node.kind == Node::Kind::Word && node.indexable)
                words->groupsHolding[size_t(node.wordNumber)] =
                    words->index.groupsHolding(node.utf8);
            for (const Node& child : node.children)
                self(self, child);
        };
        collect(collect, *m_root);
    }
    const IndexedWords* indexed = words ? &*words : nullptr;
    const CheckedArray<qsizetype>& order = store.rowOrder(list);
    const qsizetype chunks = (count + kChunkRows - 1) / kChunkRows;
    std::vector<QList<qsizetype>> found(static_cast<size_t>(chunks));
    const auto filterChunk = [&](const Node& root, qsizetype chunk) {
        QList<qsizetype>& out = found[size_t(chunk)];
        const qsizetype end = std::min(count, (chunk + 1) * kChunkRows);
        for (qsizetype row = chunk * kChunkRows; row < end; ++row) {
            if (cancel && cancel->isCancelled())
                break;
            if (holds(root, store, list, order[row], indexed))
                out.append(row);
        }
    };
    // Each thread but the caller's matches with regular expressions of its own.
    const int lanes = pieceLanes(chunks);
    std::vector<Node> ownRoots;
    if (m_hasExpressions) {
        for (int lane = 1; lane < lanes; ++lane)
            ownRoots.push_back(withOwnExpressions(*m_root));
    }
    runInPieces(chunks, [&](qsizetype chunk, int lane) {
        filterChunk(lane == 0 || ownRoots.empty() ? *m_root : ownRoots[size_t(lane - 1)], chunk);
    });
    qsizetype total = 0;
    for (const QList<qsizetype>& part : found)
        total += part.size();
    rows.reserve(total);
    for (const QList<qsizetype>& part : found)
        rows.append(part);
    return rows;
}
