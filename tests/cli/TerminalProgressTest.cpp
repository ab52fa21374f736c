// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TerminalProgress.h"

#include "cli/CliCommand.h"
#include "support/Fixtures.h"
#include "support/TrashHome.h"

#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

// Every command that works through files shows its progress on stderr when stderr is a
// terminal, and never when it is not: piped, it prints only its lines and the status.

namespace {

// A pseudo-terminal: the command writes to the FILE of its terminal side; text() drains
// what a terminal would have shown.
class Terminal {
public:
    Terminal() {
        if (::openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0) {
            m_error = std::strerror(errno);
            return;
        }
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
        m_file = ::fdopen(m_slave, "w");
        if (!m_file)
            m_error = std::strerror(errno);
    }
    ~Terminal() {
        if (m_file)
            std::fclose(m_file);
        if (m_master >= 0)
            ::close(m_master);
    }
    FILE* file() const { return m_file; }
    // Sets the terminal's width, as a window resized to it would.
    void setColumns(int columns) {
        struct winsize size {};
        size.ws_row = 24;
        size.ws_col = (unsigned short)columns;
        ::ioctl(m_master, TIOCSWINSZ, &size);
    }
    // Why no pseudo-terminal could be opened (a build root without /dev/pts, say).
    const char* error() const { return m_error; }
    QByteArray text() {
        std::fflush(m_file);
        QByteArray all;
        char buffer[4096];
        for (ssize_t n; (n = ::read(m_master, buffer, sizeof buffer)) > 0;)
            all.append(buffer, n);
        // The terminal turns "\n" into "\r\n"; take the lines as the program wrote them.
        return all.replace("\r\n", "\n");
    }

private:
    int m_master = -1;
    int m_slave = -1;
    FILE* m_file = nullptr;
    const char* m_error = "";
};

// Skips the test when this machine can open no pseudo-terminal.
#define REQUIRE_TERMINAL(terminal)                                                                 \
    if (!(terminal).file())                                                                        \
    GTEST_SKIP() << "no pseudo-terminal can be opened here: " << (terminal).error()

// A stream that is no terminal, read back after the run.
class Piped {
public:
    Piped() : m_file(std::tmpfile()) {}
    ~Piped() { std::fclose(m_file); }
    FILE* file() const { return m_file; }
    QByteArray text() const {
        std::fflush(m_file);
        std::rewind(m_file);
        QByteArray all;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
            all.append(buffer, qsizetype(n));
        return all;
    }

private:
    FILE* m_file;
};

constexpr char kClearLine[] = "\r\033[K";

struct Case {
    const char* command;
    QStringList options;
};

// Each command with options that let it run over the folder; {dir} is the work folder.
const Case kCases[] = {
    {"list", {}},
    {"write", {"--v1", "--year", "1999"}},
    {"tag-from-name", {"--format", "<Artist> - <Title>", "--dry-run"}},
    {"rename", {"--v1", "--format", "<Title> - <Artist>", "--dry-run"}},
    {"move", {"--v1", "--dir-format", "{dir}/sorted/<Artist>", "--dry-run"}},
    {"clean-names", {"--dry-run"}},
    {"case", {"--v1"}},
    {"copy", {"--v1-to-v2"}},
    {"sync", {}},
    {"remove", {"--lyrics"}},
    {"clean-v1", {}},
    {"lyrics", {"--remove"}},
    {"picture", {"--file", "{dir}/cover.png"}},
    {"export", {"-o", "{dir}/rows.txt"}},
    {"trash", {}},
};

class CliProgress : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        for (const char* title : {"Song 1", "Song 2", "Song 3"})
            fixtures::writeFile(m_home.workDir() + "/music/Artist - " + title + ".mp3",
                                fixtures::mpegFrames(3) + fixtures::id3v1Tag({title, "Artist"}));
        fixtures::writeFile(m_home.workDir() + "/cover.png", QByteArray("\x89PNG\r\n\x1a\n", 8));
    }

    QStringList arguments() const {
        const Case& c = GetParam();
        QStringList args{QString::fromUtf8(c.command)};
        if (args.first() != QLatin1String("list"))
            args << QStringLiteral("--settings") << m_home.workDir() + "/brl.ini";
        for (QString option : c.options)
            args << option.replace(QStringLiteral("{dir}"), m_home.workDir());
        args << m_home.workDir() + "/music";
        return args;
    }

    TrashHome m_home;
};

QStringList linesOf(const QByteArray& text) {
    return QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts);
}

// The lines a reader sees: what follows the last line clearing of each line.
QStringList visibleLines(const QByteArray& text) {
    QStringList lines;
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype cleared = line.lastIndexOf(kClearLine);
        lines.append(QString::fromUtf8(
            cleared < 0 ? line : line.mid(cleared + qsizetype(sizeof kClearLine) - 1)));
    }
    return lines;
}

TEST_P(CliProgress, ShowsProgressOnATerminal) {
    Terminal terminal;
    REQUIRE_TERMINAL(terminal);
    Piped out;
    const int code = runCli(arguments(), out.file(), terminal.file());
    const QByteArray shown = terminal.text();
    EXPECT_EQ(code, 0) << shown.toStdString();
    EXPECT_TRUE(shown.contains(kClearLine)) << shown.toStdString();
    // The reading of the files, then (but for list) the work on them.
    const QString text = QString::fromUtf8(shown);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Status: Reading \\d.* \\d+%"))))
        << shown.toStdString();
    if (QLatin1String(GetParam().command) != QLatin1String("list")) {
        EXPECT_TRUE(
            text.contains(QRegularExpression(QStringLiteral("Status:(?! Reading)[^\r]* \\d+%"))))
            << shown.toStdString();
    }
    EXPECT_FALSE(out.text().contains('\033')) << "stdout is not the terminal";
}

TEST_P(CliProgress, PrintsNoProgressWhenPiped) {
    Piped out;
    Piped err;
    const int code = runCli(arguments(), out.file(), err.file());
    EXPECT_EQ(code, 0) << err.text().toStdString();
    EXPECT_FALSE(err.text().contains('\r')) << err.text().toStdString();
    EXPECT_FALSE(err.text().contains('%')) << err.text().toStdString();
    EXPECT_FALSE(out.text().contains('\033'));
}

INSTANTIATE_TEST_SUITE_P(EveryFileCommand, CliProgress, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             QString name = QString::fromUtf8(info.param.command);
                             return name.remove(QLatin1Char('-')).toStdString();
                         });

TEST(CliProgressLines, ResultLinesNeverShareALineWithTheStatus) {
    TrashHome home;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        fixtures::writeFile(home.workDir() + "/music/" + name, fixtures::mpegFrames(3));
    Terminal terminal;
    REQUIRE_TERMINAL(terminal);
    const int code = runCli({"write", "--settings", home.workDir() + "/brl.ini", "--title", "T",
                             home.workDir() + "/music"},
                            terminal.file(), terminal.file());
    EXPECT_EQ(code, 0);
    const QStringList lines = visibleLines(terminal.text());
    const QString music = home.workDir() + "/music/";
    EXPECT_EQ(lines,
              QStringList({"OK " + music + "a.mp3", "OK " + music + "b.mp3",
                           "OK " + music + "c.mp3", "Status: Mass Tagged 3 of 3 Files", ""}));
}

// With stdout and stderr on one terminal a failed file is told once, not twice.
TEST(CliProgressLines, AFailureOnOneTerminalIsShownOnce) {
    TrashHome home;
    fixtures::writeFile(home.workDir() + "/music/a.mp3", fixtures::mpegFrames(3));
    Terminal terminal;
    REQUIRE_TERMINAL(terminal);
    const QString missing = home.workDir() + "/music/missing.mp3";
    const int code = runCli({"write", "--title", "T", home.workDir() + "/music/a.mp3", missing},
                            terminal.file(), terminal.file());
    EXPECT_EQ(code, 1);
    EXPECT_EQ(visibleLines(terminal.text()), QStringList({"OK " + home.workDir() + "/music/a.mp3",
                                                          "ERROR: file was not found. " + missing,
                                                          "Status: Mass Tagged 1 of 2 Files", ""}));
}

// Each status line as drawn: the texts that follow a line clearing.
QStringList drawnLines(const QByteArray& text) {
    QStringList drawn;
    const QList<QByteArray> pieces = text.split('\n');
    for (const QByteArray& piece : pieces) {
        for (const QString& part : QString::fromUtf8(piece).split(QString::fromLatin1(kClearLine)))
            if (!part.isEmpty())
                drawn.append(part);
    }
    return drawn;
}

// In a narrow and a wide terminal: every status line fits in the width (the last column
// stays free, so nothing wraps), none is left behind when the run ends, and the count is
// always there; the wide one shows the bar.
TEST(CliProgressWidth, FitsTheTerminalAndLeavesNothingBehind) {
    for (const int columns : {30, 200}) {
        SCOPED_TRACE(columns);
        TrashHome home;
        for (int i = 0; i < 12; ++i)
            fixtures::writeFile(home.workDir() + QStringLiteral("/music/%1.mp3").arg(i),
                                fixtures::mpegFrames(3));
        Terminal terminal;
        REQUIRE_TERMINAL(terminal);
        terminal.setColumns(columns);
        Piped out;
        const int code = runCli({"write", "--title", "T", home.workDir() + "/music"}, out.file(),
                                terminal.file());
        EXPECT_EQ(code, 0);
        const QByteArray shown = terminal.text();
        // Only status lines went to the terminal, and the last one was taken away.
        EXPECT_FALSE(shown.contains('\n')) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(kClearLine)) << shown.toStdString();
        const QStringList drawn = drawnLines(shown);
        ASSERT_FALSE(drawn.isEmpty());
        for (const QString& line : drawn) {
            EXPECT_LT(line.size(), columns) << line.toStdString();
            EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("\\d+ of 12 Files"))))
                << line.toStdString();
        }
        if (columns == 200)
            EXPECT_TRUE(
                drawn.contains(QStringLiteral("Status: Mass Tagged 12 of 12 Files [%1] 100%")
                                   .arg(QString(40, '#'))))
                << drawn.join(u'|').toStdString();
        else
            EXPECT_TRUE(drawn.contains(QStringLiteral("Status... 12 of 12 Files 100%")))
                << drawn.join(u'|').toStdString();
        EXPECT_EQ(linesOf(out.text()).size(), 13);
    }
}

// A resize redraws the status line at the next report in the new width, however soon it
// comes; the time left shows once a file is done.
TEST(CliProgressWidth, ARedrawFollowsAResizeAndShowsTheTimeLeft) {
    Terminal terminal;
    REQUIRE_TERMINAL(terminal);
    terminal.setColumns(120);
    TerminalProgress progress(terminal.file());
    ASSERT_TRUE(progress.isActive());
    const auto report = [](qsizetype done) {
        return ProgressReport{
            done, 4, QStringLiteral("Status: Copied Tags %1 of 4 Files").arg(done), int(done * 25)};
    };
    progress.show(report(0));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    progress.show(report(1));
    const QStringList wide = drawnLines(terminal.text());
    ASSERT_EQ(wide.size(), 2) << wide.join(u'|').toStdString();
    EXPECT_TRUE(wide[1].contains(
        QRegularExpression(QStringLiteral("^Status: Copied Tags 1 of 4 Files \\[#+-+\\] 25% "
                                          "\\d+:\\d\\d left$"))))
        << wide[1].toStdString();
    EXPECT_LT(wide[1].size(), 120);

    // Within the tenth of a second that would hold back a plain redraw.
    terminal.setColumns(40);
    std::raise(SIGWINCH);
    progress.show(report(2));
    const QStringList narrow = drawnLines(terminal.text());
    ASSERT_EQ(narrow.size(), 1);
    EXPECT_LT(narrow[0].size(), 40) << narrow[0].toStdString();
    EXPECT_TRUE(narrow[0].startsWith("Status: Copied Tags 2 of 4 Files 50%"))
        << narrow[0].toStdString();
    progress.end();
}

} // namespace
