/*
 * Puts CFormatParse through templates that must split into prefix, tags, separators and suffix,
 * and through templates it must refuse with a fixed series of messages. A case runs as construct,
 * Parse(), then a look at m_parsed and at the notifier's list, so both the result and the user's
 * view of it are checked. Success means a nonzero return and no message at all; failure means 0,
 * empty tag and separator lists and at least the general "Invalid Format" text.
 */
#include "core/naming/FormatParse.h"

#include "support/QtPrint.h"
#include "support/RecordingNotifier.h"

#include <gtest/gtest.h>

namespace {

// Expected parts in the order in which they occur in the template. The anonymous namespace keeps
// this type apart from one of the same name in another test source.
struct ParsedCase {
    const char* format;
    const char* prefix;
    QStringList tags;
    QStringList separators;
    const char* suffix;
};

// Gives GoogleTest readable text for a case in its reports, where it would otherwise dump the
// bytes of the struct.
void PrintTo(const ParsedCase& c, std::ostream* os) {
    *os << caseLabel(c.format);
}

class NamingFormatParseOk : public ::testing::TestWithParam<ParsedCase> {};

TEST_P(NamingFormatParseOk, TakesTheTemplateApart) {
    const ParsedCase& c = GetParam();
    RecordingNotifier notifier;
    CFormatParse parser(QString::fromUtf8(c.format), notifier);

    ASSERT_NE(parser.Parse(), 0);
    EXPECT_EQ(parser.m_parsed.m_strPrefix, QString::fromUtf8(c.prefix));
    // Compared as whole lists, so a tag that is missing, doubled or out of order fails the case.
    EXPECT_EQ(parser.m_parsed.m_lstTags, c.tags);
    EXPECT_EQ(parser.m_parsed.m_lstSeparators, c.separators);
    EXPECT_EQ(parser.m_parsed.m_strSuffix, QString::fromUtf8(c.suffix));
    EXPECT_TRUE(parser.m_parsed.m_strLiteral.isEmpty());
    EXPECT_TRUE(notifier.messages.isEmpty());
}

// "<Artist> - <Artist>" shows that a tag may occur twice, and "<Ignore>_<Album>" that "<Ignore>"
// is listed like any other tag. In "Best of <Artist> [<Year>]" the blank before "[" belongs to the
// separator and "]" is the suffix.
INSTANTIATE_TEST_SUITE_P(
    Templates, NamingFormatParseOk,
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

class NamingFormatParseFails : public ::testing::TestWithParam<FailingCase> {};

TEST_P(NamingFormatParseFails, TellsTheUserWhyInOrder) {
    const FailingCase& c = GetParam();
    RecordingNotifier notifier;
    CFormatParse parser(QString::fromUtf8(c.format), notifier);

    EXPECT_EQ(parser.Parse(), 0);
    // Equality of the lists fixes the number of messages too, so a reason told twice fails.
    EXPECT_EQ(notifier.messages, c.messages);
    EXPECT_TRUE(parser.m_parsed.m_lstTags.isEmpty());
    EXPECT_TRUE(parser.m_parsed.m_lstSeparators.isEmpty());
}

// The user's texts spelt out here, so that a changed text shows.
const QString kInvalidText = QStringLiteral("Invalid Format");
const QStringList kInvalid{kInvalidText};
// The specific reason comes first and the general text closes the list; a template refused for no
// specific reason gives the general text alone.
const QStringList kNull{QStringLiteral("A Null(empty) Separator has been used"), kInvalidText};
const QStringList kIllegal{
    QStringLiteral("a file or folder name can't contain any of the following \\/:*?<>|\""),
    kInvalidText};

// The illegal characters are tried in each place they can stand: "a:b" is a prefix, "/" a
// separator and "?" a suffix. Tag names are matched by case, so "<artist>" is refused.
INSTANTIATE_TEST_SUITE_P(
    Templates, NamingFormatParseFails,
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

// With "pre <Artist>|" the failure comes from the suffix "|", after "pre " was stored. The suffix
// itself stays empty, so a refused text never reaches m_strSuffix here.
TEST(NamingFormatParse, FailedSuffixKeepsThePrefixAlreadyTaken) {
    RecordingNotifier notifier;
    CFormatParse parser(QStringLiteral("pre <Artist>|"), notifier);
    EXPECT_EQ(parser.Parse(), 0);
    EXPECT_EQ(parser.m_parsed.m_strPrefix, QStringLiteral("pre "));
    EXPECT_TRUE(parser.m_parsed.m_strSuffix.isEmpty());
}

} // namespace
