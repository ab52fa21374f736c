// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/FilenameFormatParser.h"

#include "support/QtPrint.h"
#include "support/RecordingNotifier.h"

#include <gtest/gtest.h>

namespace {

// Checks how FilenameFormatParser takes a file-name template apart into prefix, tags, separators
// and suffix, and what it tells the user when it refuses one. Accepted templates must fill each
// part exactly and leave the notifier silent. Refused ones must return 0, send the expected
// messages in order and leave no tags or separators behind.
struct ParsedCase {
    const char* format;
    const char* prefix;
    QStringList tags;
    // One fewer than the tags, since a separator stands between two of them; text before the first
    // or after the last tag is prefix or suffix.
    QStringList separators;
    const char* suffix;
};

void PrintTo(const ParsedCase& c, std::ostream* os) {
    *os << caseLabel(c.format);
}

class FilenameFormatParserOk : public ::testing::TestWithParam<ParsedCase> {};

TEST_P(FilenameFormatParserOk, TakesTheTemplateApart) {
    const ParsedCase& c = GetParam();
    RecordingNotifier notifier;
    FilenameFormatParser parser(QString::fromUtf8(c.format), notifier);

    ASSERT_NE(parser.parse(), 0);
    EXPECT_EQ(parser.m_parsed.m_prefix, QString::fromUtf8(c.prefix));
    EXPECT_EQ(parser.m_parsed.m_tags, c.tags);
    EXPECT_EQ(parser.m_parsed.m_separators, c.separators);
    EXPECT_EQ(parser.m_parsed.m_suffix, QString::fromUtf8(c.suffix));
    // A file-name template is never a literal, which is the form a plain folder level takes in a
    // directory format.
    EXPECT_TRUE(parser.m_parsed.m_literal.isEmpty());
    EXPECT_TRUE(notifier.messages.isEmpty());
}

// "(<Track>) <Artist> - <Title>." shows all four parts: "(" is the prefix, ") " and " - " are the
// separators and "." is the suffix. A tag used twice is kept twice.
INSTANTIATE_TEST_SUITE_P(
    Templates, FilenameFormatParserOk,
    ::testing::Values(
        ParsedCase{"<Artist> - <Title>", "", {"<Artist>", "<Title>"}, {" - "}, ""},
        ParsedCase{"(<Track>) <Artist> - <Title>.",
                   "(",
                   {"<Track>", "<Artist>", "<Title>"},
                   {") ", " - "},
                   "."},
        ParsedCase{"<Title>", "", {"<Title>"}, {}, ""},
        ParsedCase{"<Genre>", "", {"<Genre>"}, {}, ""},
        ParsedCase{"<Artist> - <Artist>", "", {"<Artist>", "<Artist>"}, {" - "}, ""},
        ParsedCase{"Best of <Artist> [<Year>]", "Best of ", {"<Artist>", "<Year>"}, {" ["}, "]"},
        ParsedCase{"<Ignore>_<Album>", "", {"<Ignore>", "<Album>"}, {"_"}, ""}));

struct FailingCase {
    const char* format;
    QStringList messages;
};

void PrintTo(const FailingCase& c, std::ostream* os) {
    *os << caseLabel(c.format);
}

class FilenameFormatParserFails : public ::testing::TestWithParam<FailingCase> {};

TEST_P(FilenameFormatParserFails, TellsTheUserWhyInOrder) {
    const FailingCase& c = GetParam();
    RecordingNotifier notifier;
    FilenameFormatParser parser(QString::fromUtf8(c.format), notifier);

    EXPECT_EQ(parser.parse(), 0);
    // Compares the whole list, so a missing, extra or reordered message fails too.
    EXPECT_EQ(notifier.messages, c.messages);
    EXPECT_TRUE(parser.m_parsed.m_tags.isEmpty());
    EXPECT_TRUE(parser.m_parsed.m_separators.isEmpty());
}

// The user's texts spelt out here, so that a changed text shows.
const QString kInvalidText = QStringLiteral("Invalid Format");
const QStringList kInvalid{kInvalidText};
// A specific cause comes first and the general text follows it. kInvalidText has to be defined
// above these lists, because objects in one source file are initialised in the order of their
// definitions.
const QStringList kNull{QStringLiteral("A Null(empty) Separator has been used"), kInvalidText};
const QStringList kIllegal{
    QStringLiteral("a file or folder name can't contain any of the following \\/:*?<>|\""),
    kInvalidText};

// Tag names are matched with their case, so "<artist>" is refused, and <Current Folder> is no tag
// for a file name. "*1 - *2" has no placeholder at all and gets just the general text, although
// "*" is an illegal character.
INSTANTIATE_TEST_SUITE_P(
    Templates, FilenameFormatParserFails,
    ::testing::Values(
        FailingCase{"<Artist><Title>", kNull}, FailingCase{"<Artist>/<Title>", kIllegal},
        FailingCase{"<Artist>\\<Title>", kIllegal}, FailingCase{"a:b<Artist>", kIllegal},
        FailingCase{"<Artist>?", kIllegal}, FailingCase{"<Artist> \"<Title>", kIllegal},
        // The last ">" closes "<Artist>", so " - <Title" is a suffix with "<".
        FailingCase{"<Artist> - <Title", kIllegal}, FailingCase{"<artist> - <Title>", kInvalid},
        FailingCase{"Artist - Title", kInvalid}, FailingCase{"<Artist - Title", kInvalid},
        FailingCase{"", kInvalid}, FailingCase{"<Artist>>", kInvalid},
        FailingCase{"<Current Folder>", kInvalid}, FailingCase{"*1 - *2", kInvalid},
        FailingCase{"<Artist> - <Title> - <Bogus>", kInvalid}));

// After a failure m_prefix may still hold text, so callers have to go by the result of parse() and
// not by whether m_parsed looks empty.
TEST(FilenameFormatParser, FailedSuffixKeepsThePrefixAlreadyTaken) {
    RecordingNotifier notifier;
    FilenameFormatParser parser(QStringLiteral("pre <Artist>|"), notifier);
    EXPECT_EQ(parser.parse(), 0);
    EXPECT_EQ(parser.m_parsed.m_prefix, QStringLiteral("pre "));
    EXPECT_TRUE(parser.m_parsed.m_suffix.isEmpty());
}

} // namespace
