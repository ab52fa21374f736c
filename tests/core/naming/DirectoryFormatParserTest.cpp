// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/DirectoryFormatParser.h"

#include "support/QtPrint.h"
#include "support/RecordingNotifier.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Drives DirectoryFormatParser with tables of folder formats and checks how each is split into a
// root and the levels below it. Each test builds its own notifier and parser, calls parse() and
// only then reads m_parsed; a result of 0 means the format was refused. Levels are flattened to
// text so that a table row can state them as plain strings, and refused formats are judged by the
// messages that reached the notifier.
const QString kInvalid = QStringLiteral("Invalid Format");
// Lists no backslash, unlike the text expected for a bad level below the root: in a format a
// backslash separates folders just as a slash does.
const QString kRootMessage =
    QStringLiteral("a file or folder name can't contain any of the following /:*?<>|\"");
// Also the root expected when a format names none, as for "" or "Music/<Artist>".
const char* const kCurrent = "<Current Folder>/";

// A level written back as text: "=name" for a literal folder, else the template.
QString levelText(const FilenameFormat& level) {
    // The "=" keeps a literal level apart from a template, so "=Music" in a table also proves
    // which kind of level the parser made.
    if (!level.m_literal.isEmpty())
        return QLatin1Char('=') + level.m_literal;
    QString text = level.m_prefix;
    for (qsizetype i = 0; i < level.m_tags.size(); ++i) {
        text += level.m_tags[i];
        // The last tag has no separator after it. For "<Genre> - <Year>" the first pass adds
        // "<Genre>" and " - ", the second only "<Year>".
        if (i < level.m_separators.size())
            text += level.m_separators[i];
    }
    return text + level.m_suffix;
}

QStringList levelTexts(const DirectoryFormat& parsed) {
    QStringList texts;
    for (const FilenameFormat& level : parsed.m_levels)
        texts.append(levelText(level));
    return texts;
}

struct DirCase {
    const char* format;
    const char* root;
    QStringList levels;
};

// googletest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of DirCase.
void PrintTo(const DirCase& c, std::ostream* os) {
    *os << caseLabel(c.format);
}

class DirectoryFormatParserOk : public ::testing::TestWithParam<DirCase> {};

TEST_P(DirectoryFormatParserOk, FindsRootAndLevels) {
    const DirCase& c = GetParam();
    RecordingNotifier notifier;
    DirectoryFormatParser parser(QString::fromUtf8(c.format), notifier);

    // Stops the test on a refused format, since the checks below mean nothing then, and shows the
    // collected messages as the cause.
    ASSERT_NE(parser.parse(), 0) << notifier.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(parser.m_parsed.m_root, QString::fromUtf8(c.root));
    EXPECT_EQ(levelTexts(parser.m_parsed), c.levels);
    EXPECT_TRUE(notifier.messages.isEmpty());
}

// An absolute root runs up to the level that holds the first placeholder, so "/srv/music" is all
// root and has no levels. Empty levels and a repeated <Current Folder> drop out.
INSTANTIATE_TEST_SUITE_P(
    Formats, DirectoryFormatParserOk,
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

class DirectoryFormatParserFails : public ::testing::TestWithParam<FailingDirCase> {};

TEST_P(DirectoryFormatParserFails, TellsTheUserWhyInOrder) {
    const FailingDirCase& c = GetParam();
    RecordingNotifier notifier;
    DirectoryFormatParser parser(QString::fromUtf8(c.format), notifier);

    EXPECT_EQ(parser.parse(), 0);
    EXPECT_EQ(notifier.messages, c.messages);
    // Levels that parsed well before the bad one must not remain either, such as the "<Artist>" in
    // "<Artist>/Album>/".
    EXPECT_TRUE(parser.m_parsed.m_levels.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DirectoryFormatParserFails,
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

TEST(DirectoryFormatParser, TildeRootIsTheHomeFolder) {
    RecordingNotifier notifier;
    DirectoryFormatParser parser(QStringLiteral("~/Music/<Artist>/"), notifier);
    ASSERT_NE(parser.parse(), 0);
    EXPECT_EQ(parser.m_parsed.m_root, QDir::homePath() + QStringLiteral("/Music/"));
    EXPECT_TRUE(parser.m_parsed.hasFixedRoot());
}

// Looks at the fields one by one because levelText joins them: "Live<Artist>" would read the same
// wherever the parser had put "Live".
TEST(DirectoryFormatParser, LevelWithWordBeforePlaceholderHasItAsPrefix) {
    RecordingNotifier notifier;
    DirectoryFormatParser parser(QStringLiteral("<Current Folder>/Live<Artist>/"), notifier);
    ASSERT_NE(parser.parse(), 0);
    ASSERT_EQ(parser.m_parsed.m_levels.size(), 1);
    EXPECT_EQ(parser.m_parsed.m_levels[0].m_prefix, QStringLiteral("Live"));
    EXPECT_EQ(parser.m_parsed.m_levels[0].m_tags, QStringList{QStringLiteral("<Artist>")});
}

} // namespace
