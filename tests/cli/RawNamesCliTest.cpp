// SPDX-License-Identifier: GPL-3.0-or-later
// File names that are not UTF-8, through the real program: its arguments arrive as bytes.
#include "core/tags/Id3v2Access.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"
#include "support/TagFixtures.h"

#include <QByteArrayList>
#include <QDir>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using fixtures::id3v1Tag;
using fixtures::id3v2Tag;
using fixtures::mpegFrames;
using fixtures::textFrame;

// Runs the built program on files whose names are not all valid UTF-8 and checks that each command
// reaches the right file. RawFolder makes three such files, and runRaw passes their names on as
// bytes and returns the exit code and stdout, with -1 when the program did not exit normally.
// writeRaw, readRaw and namesIn use POSIX calls on bytes, so the checks do not rest on a
// conversion to QString and back.
struct RawRun {
    int code = -1;
    QByteArray out;
};

// Runs quorvel-cli with these exact argument bytes, without a shell.
RawRun runRaw(const QByteArrayList& args) {
    std::vector<QByteArray> owned{QByteArray(QUORVEL_CLI_PATH)};
    for (const QByteArray& a : args)
        owned.push_back(a);
    // argv holds bare pointers into the strings of owned, which must therefore stay unchanged
    // until the child has been started.
    std::vector<char*> argv;
    for (QByteArray& a : owned)
        argv.push_back(a.data());
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    // The child sends only stdout into the pipe; its stderr stays that of the test. If execv
    // fails, _exit(127) keeps the child from running on as a second copy of the test program.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], 1);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // Reading ends when no write end is open any more, which is why the parent has closed its own.
    // It also has to come before waitpid: a child with more output than the pipe holds would
    // otherwise wait for a reader while the parent waits for it.
    RawRun run;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        run.out.append(buffer, got);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Returns void because the ASSERT macros need it. A failed one leaves only this function, and the
// caller goes on.
void writeRaw(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
}

QByteArray readRaw(const QByteArray& path) {
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY);
    // The marker keeps a file that cannot be opened apart from an empty one.
    if (fd < 0)
        return "<missing>";
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

QByteArrayList namesIn(const QByteArray& folder) {
    QByteArrayList names;
    DIR* dir = ::opendir(folder.constData());
    // readdir gives the names in no fixed order, hence the sort below. A folder that cannot be
    // opened gives an empty list.
    while (const dirent* d = dir ? ::readdir(dir) : nullptr) {
        if (d->d_name[0] != '.')
            names.append(QByteArray(d->d_name));
    }
    if (dir)
        ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Both tags carry the same title, so a file can be told by either of them.
QByteArray tagged(const char* title) {
    return id3v2Tag(3, {textFrame("TIT2", title), textFrame("TPE1", "Band")}, 64) + mpegFrames(3) +
           id3v1Tag({title, "Band"});
}

// A folder holding a Latin-1 name, a name with the byte 0xFF and one with U+FFFD in its
// place: the last two show alike but are different files.
struct RawFolder {
    fixtures::TempDir dir;
    // Members are initialised in the order they are declared, so dir must stay before folder, and
    // folder before the three paths built from it.
    QByteArray folder = QFile::encodeName(dir.path());
    QByteArray latin1 = folder + "/only\xE9latin1.mp3";
    QByteArray rawFF = folder + "/bad\xFF.mp3";
    QByteArray lookAlike = folder + "/bad\xEF\xBF\xBD.mp3";

    RawFolder() {
        writeRaw(latin1, tagged("Latin"));
        writeRaw(rawFF, tagged("Raw"));
        writeRaw(lookAlike, tagged("Replacement"));
    }
};

TEST(RawNames, ListReadsEveryFileAndShowsTheNamesReadably) {
    RawFolder f;
    const RawRun run = runRaw({"list", "--columns", "FileName,Title,Status", f.folder});
    EXPECT_EQ(run.code, 0) << run.out.constData();
    const QString out = QString::fromUtf8(run.out);
    EXPECT_TRUE(out.contains(QStringLiteral("\"only\uFFFDlatin1.mp3\"\t\"Latin\"\t\"OK\"")))
        << run.out.constData();
    // Both names are printed with U+FFFD and look the same; only the titles prove that each row
    // was read from its own file.
    EXPECT_TRUE(out.contains(QStringLiteral("\"bad\uFFFD.mp3\"\t\"Raw\"\t\"OK\"")));
    EXPECT_TRUE(out.contains(QStringLiteral("\"bad\uFFFD.mp3\"\t\"Replacement\"\t\"OK\"")));
    EXPECT_FALSE(out.contains(QStringLiteral("ERROR")));
}

TEST(RawNames, AWriteToOneOfTwoLookAlikesTouchesOnlyIt) {
    RawFolder f;
    const QByteArray before = readRaw(f.lookAlike);
    const RawRun run = runRaw({"write", "--v2", "--title", "New", f.rawFF});
    EXPECT_EQ(run.code, 0) << run.out.constData();
    // Here the byte is printed as the four characters \xFF, which tells the two names apart in the
    // report.
    EXPECT_TRUE(run.out.startsWith("OK " + f.folder + "/bad\\xFF.mp3\n")) << run.out.constData();
    EXPECT_EQ(readRaw(f.lookAlike), before);
    // In a QString the byte 0xFF is kept as the lone surrogate 0xDCFF, that is 0xDC00 plus the
    // byte.
    EXPECT_EQ(readId3v2Record(QString::fromUtf8(f.folder) + QStringLiteral("/bad") + QChar(0xDCFF) +
                              QStringLiteral(".mp3"))
                  .title,
              QStringLiteral("New"));

    // The same through the folder: each file keeps its own tag.
    const RawRun all = runRaw({"write", "--v1", "--year", "1999", f.folder});
    EXPECT_EQ(all.code, 0) << all.out.constData();
    EXPECT_EQ(all.out.count("OK "), 3);
    // The ID3v1 tag is the last 128 bytes, and its year follows the 3 bytes of TAG and three
    // fields of 30 bytes, at offset 93.
    EXPECT_EQ(readRaw(f.lookAlike).right(128).mid(93, 4), QByteArray("1999"));
    EXPECT_EQ(readRaw(f.rawFF).right(128).mid(93, 4), QByteArray("1999"));
}

TEST(RawNames, RenameAndCleanGiveValidNamesAndNeverMixUpFiles) {
    RawFolder f;
    // The contents are read first, because the old paths are gone after the renames and the bytes
    // are what identifies each file.
    const QByteArray latin1 = readRaw(f.latin1);
    const QByteArray rawFF = readRaw(f.rawFF);
    const QByteArray lookAlike = readRaw(f.lookAlike);
    const RawRun rename = runRaw({"rename", "--v2", "--format", "<Title> x", f.latin1});
    EXPECT_EQ(rename.code, 0) << rename.out.constData();
    EXPECT_EQ(readRaw(f.folder + "/Latin x.mp3"), latin1);

    // 0xFF is "ÿ" in Windows-1252; the look-alike already is valid UTF-8 and stays.
    const RawRun clean = runRaw({"clean-names", f.rawFF, f.lookAlike});
    EXPECT_EQ(clean.code, 0) << clean.out.constData();
    const QByteArrayList names = namesIn(f.folder);
    ASSERT_EQ(names.size(), 3) << names.join(' ').constData();
    for (const QByteArray& name : names)
        EXPECT_TRUE(name.isValidUtf8()) << name.toHex().constData();
    // The byte 0xFF has become U+00FF, in UTF-8 C3 BF, and the first letter is now a capital. The
    // look-alike keeps its EF BF BD, so the two names stay different.
    EXPECT_EQ(readRaw(f.folder + "/Bad\xC3\xBF.mp3"), rawFF);
    EXPECT_EQ(readRaw(f.folder + "/Bad\xEF\xBF\xBD.mp3"), lookAlike);
}

} // namespace
