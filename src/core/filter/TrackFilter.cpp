// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filter/TrackFilter.h"

#include "core/filter/FoldedText.h"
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
};

namespace {

using Node = TrackFilter::Node;

// A regular expression longer than this is refused: nobody types one, and it bounds the
// work a single match can cost.
constexpr qsizetype kMaxPatternLength = 500;

struct ParseError {
    QString reason;
};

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

    static Node wordNode(const QString& word) {
        Node node;
        node.kind = Node::Kind::Word;
        node.text = foldedText(word);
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
        return node;
    }

    const QString& m_text;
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
    const MpegRecord& m = store.mpeg(element);
    for (const QString* text :
         {&m.fileSize, &m.headerPosition, &m.length, &m.mpegVersion, &m.bitrate, &m.frequency,
          &m.mode, &m.frames, &m.crc, &m.copyright, &m.original, &m.emphasis}) {
        if (in(*text))
            return true;
    }
    const ErrorStatus& status = store.status(element);
    return status.isOk() ? in(u"OK") : in(status.text());
}

bool holds(const Node& node, const TrackStore& store, TrackList list, qsizetype element) {
    switch (node.kind) {
    case Node::Kind::All:
        for (const Node& child : node.children) {
            if (!holds(child, store, list, element))
                return false;
        }
        return true;
    case Node::Kind::Any:
        for (const Node& child : node.children) {
            if (holds(child, store, list, element))
                return true;
        }
        return false;
    case Node::Kind::Not:
        return !holds(node.children.front(), store, list, element);
    case Node::Kind::Word:
        return wordOccurs(store, list, element, node.text);
    case Node::Kind::Contains:
        return containsFolded(filterColumnText(store, list, element, node.column), node.text);
    case Node::Kind::Equals:
        return equalsFolded(filterColumnText(store, list, element, node.column).trimmed(),
                            node.text.trimmed());
    case Node::Kind::Empty:
        return filterColumnText(store, list, element, node.column).trimmed().isEmpty();
    case Node::Kind::Matches:
        return node.regex.match(filterColumnText(store, list, element, node.column)).hasMatch();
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
                                        const CancelFlag* cancel) const {
    const qsizetype count = store.rowCount(list);
    QList<qsizetype> rows;
    rows.reserve(m_root ? count / 8 : count);
    for (qsizetype row = 0; row < count; ++row) {
        if (cancel && cancel->isCancelled())
            break;
        if (matches(store, list, store.elementAtRow(list, row)))
            rows.append(row);
    }
    return rows;
}
