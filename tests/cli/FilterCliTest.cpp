// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommand.h"
#include "cli/CliHelp.h"
#include "core/batch/UndoJournal.h"
#include "support/CliCapture.h"
#include "support/FilterCases.h"
#include "support/Fixtures.h"
#include "support/FolderSnapshot.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using filtercases::Case;

// The samples of the filter cases as MP3 files below a music folder: ID3v1.1 tags with
// their texts (none for an untagged sample), a settings file and an undo journal of the
// test's own.
class FilterCli : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < filtercases::samples().size(); ++i) {
            const filtercases::Sample& s = filtercases::samples()[i];
            const QString path = filtercases::samplePath(music(), i);
            QDir().mkpath(QFileInfo(path).path());
            QByteArray bytes = fixtures::mpegFrames(3);
            if (s.hasV1) {
                fixtures::V1Fields fields;
                fields.title = QString::fromUtf8(s.title).toLatin1();
                fields.artist = QString::fromUtf8(s.artist).toLatin1();
                fields.album = QString::fromUtf8(s.album).toLatin1();
                fields.year = QByteArray(s.year);
                fields.track = s.track;
                bytes += fixtures::id3v1Tag(fields);
            }
            fixtures::writeFile(path, bytes);
        }
        setUndoJournalFolder(m_dir.file(QStringLiteral("journal")));
    }
    void TearDown() override { setUndoJournalFolder(QString()); }

    QString music() const { return m_dir.file(QStringLiteral("music")); }

    // The file names `list` prints with this filter, sorted.
    QStringList listed(const CliResult& r) const {
        QStringList names = r.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        if (!names.isEmpty())
            names.removeFirst(); // the header
        for (QString& name : names)
            name = name.mid(1, name.size() - 2);
        names.sort();
        return names;
    }

    fixtures::TempDir m_dir;
};

// Every case of the shared table that files on disk can give: `list --filter` prints the
// same files as the core's test finds, and refuses a malformed filter with its reason.
TEST_F(FilterCli, ListShowsWhatTheLanguageTableSays) {
    for (const Case& c : filtercases::cases()) {
        if (!c.onDisk)
            continue;
        SCOPED_TRACE(c.filter);
        const CliResult r =
            runCliCaptured({QStringLiteral("list"), QStringLiteral("-r"),
                            QStringLiteral("--columns"), QStringLiteral("FileName"),
                            QStringLiteral("--filter"), QString::fromUtf8(c.filter), music()});
        if (*c.error) {
            EXPECT_EQ(r.code, kExitUsage);
            EXPECT_TRUE(r.out.isEmpty());
            EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.error))) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QStringLiteral("malformed filter"))) << r.err.toStdString();
            continue;
        }
        EXPECT_EQ(r.code, kExitOk) << r.err.toStdString();
        QStringList expected = filtercases::sampleNames(c.shown);
        expected.sort();
        EXPECT_EQ(listed(r), expected);
    }
}

// A file that could not be read may hold what the filter looks for: the listing says it
// is not whole, as without a filter.
TEST_F(FilterCli, ListSaysSoWhenAFileCouldNotBeReadThoughTheFilterHidesIt) {
    fixtures::writeFile(music() + QStringLiteral("/broken.mp3"), QByteArray());
    const CliResult whole = runCliCaptured({"list", "-r", music()});
    ASSERT_NE(whole.code, kExitOk);
    const CliResult filtered = runCliCaptured({"list", "-r", "--filter", "artist:abba", music()});
    EXPECT_EQ(filtered.code, whole.code);
    EXPECT_TRUE(filtered.err.contains(QStringLiteral("broken.mp3"))) << filtered.err.toStdString();
    EXPECT_FALSE(filtered.out.contains(QStringLiteral("broken.mp3")));
}

TEST_F(FilterCli, ListTakesTheFilterAfterAnEqualsSign) {
    const CliResult r =
        runCliCaptured({"list", "-r", "--columns=FileName", "--filter=artist:abba", music()});
    EXPECT_EQ(listed(r), QStringList{QStringLiteral("abba - waterloo.mp3")});
}

// A batch command touches only the files the filter shows: the others keep every byte.
TEST_F(FilterCli, WriteChangesOnlyTheFilesTheFilterShows) {
    const FolderSnapshot before = snapshotFolder(music());
    const CliResult r = runCliCaptured(
        {"write", "--v1", "--comment", "seventies", "--filter", "year:1970..1979", "-r", music()});
    ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("2 of 2 Files"))) << r.out.toStdString();
    const FolderSnapshot after = snapshotFolder(music());
    for (int i = 0; i < filtercases::samples().size(); ++i) {
        const QString path = filtercases::samplePath(music(), i);
        const QByteArray bytes = fixtures::readFile(path);
        const bool shown = i == 1 || i == 4;
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(bytes.contains("seventies"), shown);
    }
    const CliResult listedAfter = runCliCaptured(
        {"list", "-r", "--columns", "FileName", "--filter", "comment:seventies", music()});
    EXPECT_EQ(listed(listedAfter),
              (QStringList{QStringLiteral("THE END.mp3"), QStringLiteral("abba - waterloo.mp3")}));
    EXPECT_NE(before, after);
}

// A malformed filter stops every batch command before it reads or writes anything.
TEST_F(FilterCli, EveryBatchCommandRefusesAMalformedFilter) {
    const FolderSnapshot before = snapshotFolder(music());
    for (const CliCommandHelp& help : cliCommandHelp()) {
        if (!(help.batchOptions & kFilterOption))
            continue;
        const QString name = QString::fromUtf8(help.name);
        SCOPED_TRACE(name.toStdString());
        const CliResult r = runCliCaptured(
            {name, "--settings", m_dir.file("brl.ini"), "--filter", "(abba", "-r", music()});
        EXPECT_EQ(r.code, kExitUsage);
        EXPECT_TRUE(r.err.contains(QStringLiteral("malformed filter: '(' is not closed")))
            << r.err.toStdString();
    }
    EXPECT_EQ(snapshotFolder(music()), before);
}

// Every command that works on files offers --filter; list has it among its own options.
TEST_F(FilterCli, EveryBatchCommandTakesTheFilter) {
    for (const CliCommandHelp& help : cliCommandHelp()) {
        const QString name = QString::fromUtf8(help.name);
        if (name == QLatin1String("undo") || name == QLatin1String("list"))
            continue;
        EXPECT_TRUE(help.batchOptions & kFilterOption) << name.toStdString();
    }
    const CliResult r = runCliCaptured({"list", "--help"});
    EXPECT_TRUE(r.out.contains(QStringLiteral("--filter EXPR")));
}

TEST_F(FilterCli, HelpFilterDescribesTheLanguage) {
    const CliResult r = runCliCaptured({"help", "filter"});
    EXPECT_EQ(r.code, kExitOk);
    for (const char* part : {"missing:year", "year:1970..1979", "has:picture", "status:error",
                             "title:/^the /", "a | b", "-live", "Björk"})
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(part))) << part;
    EXPECT_EQ(runCliCaptured({"help", "rename"}).out, runCliCaptured({"rename", "--help"}).out);
    EXPECT_EQ(runCliCaptured({"help", "nonsense"}).code, kExitUsage);
}

} // namespace
