/*
 * Runs directory formats through CDirFormatParse and checks how they split into a root and a list
 * of folder levels. Each test hands the parser a text and a RecordingNotifier, calls Parse and
 * then reads m_parsed. A nonzero result means success and comes without messages; zero means
 * failure, with the reasons in the notifier and no levels. Parsed levels are written back as text,
 * so that a row can state them as a plain list.
 */
#include "core/naming/DirFormatParse.h"

#include "support/QtPrint.h"
#include "support/RecordingNotifier.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QString kInvalid = QStringLiteral("Invalid Format");
// The root message names no backslash, unlike the one for separators further down: in a format a
// backslash divides folders just as a slash does.
const QString kRootMessage =
    QStringLiteral("a file or folder name can't contain any of the following /:*?<>|\"");
const char* const kCurrent = "<Current Folder>/";

// A level written back as text: "=name" for a literal folder, else the template.
QString levelText(const CParsedFormat& level) {
    // A literal level is told by its nonempty m_strLiteral, and its template fields are then left
    // out. The equals sign keeps a literal Sorted apart from a template that has only a prefix.
    if (!level.m_strLiteral.isEmpty())
        return QLatin1Char('=') + level.m_strLiteral;
    QString text = level.m_strPrefix;
    for (qsizetype i = 0; i < level.m_lstTags.size(); ++i) {
        text += level.m_lstTags[i];
        // Separators stand between tags, so there is one fewer than there are tags. Genre and Year
        // have the single separator " - ", and the last tag must not read past the list.
        if (i < level.m_lstSeparators.size())
            text += level.m_lstSeparators[i];
    }
    return text + level.m_strSuffix;
}

QStringList levelTexts(const CParsedDirFormat& parsed) {
    QStringList texts;
    for (const CParsedFormat& level : parsed.m_lstLevels)
        texts.append(levelText(level));
    return texts;
}

struct DirCase {
    const char* format;
    const char* root;
    QStringList levels;
};

void PrintTo(const DirCase& c, std::ostream* os) {
    *os << caseLabel(c.format);
}

class NamingDirFormatParseOk : public ::testing::TestWithParam<DirCase> {};

TEST_P(NamingDirFormatParseOk, FindsRootAndLevels) {
    const DirCase& c = GetParam();
    RecordingNotifier notifier;
    CDirFormatParse parser(QString::fromUtf8(c.format), notifier);

    // On failure the recorded messages are printed, as they tell why the format was refused.
    ASSERT_NE(parser.Parse(), 0) << notifier.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(parser.m_parsed.m_strRoot, QString::fromUtf8(c.root));
    EXPECT_EQ(levelTexts(parser.m_parsed), c.levels);
    EXPECT_TRUE(notifier.messages.isEmpty());
}

// A fixed root ends at the last divider before the first placeholder: "Best of " therefore belongs
// to the level and not to the root. Repeated dividers count as one, and the root always ends in a
// slash. A relative or empty format starts at the current folder, and a current folder placeholder
// that comes later adds no level.
INSTANTIATE_TEST_SUITE_P(
    Formats, NamingDirFormatParseOk,
    ::testing::Values(
        DirCase{"<Current Folder>/<Artist>/<Album>/", kCurrent, {"<Artist>", "<Album>"}},
        // As stored by the Windows program.
        DirCase{"<Current Folder>\\<Artist>\\<Album>\\", kCurrent, {"<Artist>", "<Album>"}},
        DirCase{"/srv/music/<Artist>/<Album>", "/srv/music/", {"<Artist>", "<Album>"}},
        DirCase{"/srv//music\\<Artist>", "/srv/music/", {"<Artist>"}},
        DirCase{"/<Artist>", "/", {"<Artist>"}},
        DirCase{"Music/<Artist>", kCurrent, {"=Music", "<Artist>"}},
        DirCase{"/srv/music", "/srv/music/", {}}, DirCase{"", kCurrent, {}},
        DirCase{"<Artist>/<Current Folder>/<Album>/", kCurrent, {"<Artist>", "<Album>"}},
        DirCase{"<Current Folder>/<Current Folder>/<Artist>", kCurrent, {"<Artist>"}},
        DirCase{"<Artist>///<Album>", kCurrent, {"<Artist>", "<Album>"}},
        DirCase{"/srv/music/Best of <Artist>/", "/srv/music/", {"Best of <Artist>"}},
        DirCase{"<Current Folder>/Sorted/<Artist>/", kCurrent, {"=Sorted", "<Artist>"}},
        // Literal levels after the first placeholder are taken as they stand.
        DirCase{"<Artist>/a:b?/", kCurrent, {"<Artist>", "=a:b?"}},
        DirCase{"<Artist>/<Genre> - <Year>", kCurrent, {"<Artist>", "<Genre> - <Year>"}}));

struct FailingDirCase {
    const char* format;
    QStringList messages;
};

void PrintTo(const FailingDirCase& c, std::ostream* os) {
    *os << caseLabel(c.format);
}

class NamingDirFormatParseFails : public ::testing::TestWithParam<FailingDirCase> {};

TEST_P(NamingDirFormatParseFails, TellsTheUserWhyInOrder) {
    const FailingDirCase& c = GetParam();
    RecordingNotifier notifier;
    CDirFormatParse parser(QString::fromUtf8(c.format), notifier);

    EXPECT_EQ(parser.Parse(), 0);
    EXPECT_EQ(notifier.messages, c.messages);
    // Holds even when an earlier level was good, as with Artist in the last two rows: a failed
    // parse leaves no partial list.
    EXPECT_TRUE(parser.m_parsed.m_lstLevels.isEmpty());
}

// Messages are compared in order. A bad separator is explained first and then followed by the
// general message, while a bad root gives its own message alone.
INSTANTIATE_TEST_SUITE_P(
    Formats, NamingDirFormatParseFails,
    ::testing::Values(
        FailingDirCase{"<Current Folder><Artist>/", {kInvalid}},
        FailingDirCase{"/srv/what?/<Artist>", {kRootMessage}},
        FailingDirCase{"/srv/music:old/<Artist>", {kRootMessage}},
        FailingDirCase{"/srv/\"x\"/", {kRootMessage}},
        FailingDirCase{"<Artist>/Album>/", {kInvalid}},
        FailingDirCase{"<Artist>/<Title><Album>",
                       {QStringLiteral("A Null(empty) Separator has been used"), kInvalid}},
        FailingDirCase{"<Artist>/<Title>*<Album>",
                       {QStringLiteral("a file or folder name can't contain any of the "
                                       "following \\/:*?<>|\""),
                        kInvalid}}));

TEST(NamingDirFormatParse, TildeRootIsTheHomeFolder) {
    RecordingNotifier notifier;
    CDirFormatParse parser(QStringLiteral("~/Music/<Artist>/"), notifier);
    ASSERT_NE(parser.Parse(), 0);
    // The tilde is replaced while parsing, so the stored root is already a full path.
    EXPECT_EQ(parser.m_parsed.m_strRoot, QDir::homePath() + QStringLiteral("/Music/"));
    EXPECT_TRUE(parser.m_parsed.hasFixedRoot());
}

TEST(NamingDirFormatParse, LevelWithWordBeforePlaceholderHasItAsPrefix) {
    RecordingNotifier notifier;
    CDirFormatParse parser(QStringLiteral("<Current Folder>/Live<Artist>/"), notifier);
    ASSERT_NE(parser.Parse(), 0);
    // The size has to be checked with ASSERT, because the lines below index element 0.
    ASSERT_EQ(parser.m_parsed.m_lstLevels.size(), 1);
    // Live touches the placeholder without a divider, so it is part of that level's template and
    // not a literal folder of its own.
    EXPECT_EQ(parser.m_parsed.m_lstLevels[0].m_strPrefix, QStringLiteral("Live"));
    EXPECT_EQ(parser.m_parsed.m_lstLevels[0].m_lstTags, QStringList{QStringLiteral("<Artist>")});
}

} // namespace
