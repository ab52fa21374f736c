/*
 * Checks how a caught exception becomes a CErrorStatus and how that entry reads as text. An entry
 * holds a system code and a file cause; GetText prefers the system code, falls back to the cause
 * and says OK when neither is set. fromException therefore has to fill one of the two for any real
 * failure, and the tests try this with file, system and unrelated exceptions.
 */
#include "core/naming/ErrorStatus.h"

#include "core/io/FileException.h"
#include "core/tags/massid3lib.h"
#include "support/Fixtures.h"

#include <cerrno>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <new>
#include <set>
#include <system_error>

namespace {

// The expected text is asked of the library, because the wording of system messages differs
// between platforms.
QString systemText(int err) {
    return QString::fromStdString(std::generic_category().message(err));
}

// The exception is stored with its static type E, so pass the concrete type: a reference to a base
// class would slice it.
template <typename E> CErrorStatus entryFor(E error) {
    return CErrorStatus::fromException(std::make_exception_ptr(error));
}

TEST(ErrorStatus, FreshEntryReadsOk) {
    EXPECT_EQ(CErrorStatus().GetText(), QStringLiteral("OK"));
    EXPECT_EQ(CErrorStatus::fromException(nullptr).GetText(), QStringLiteral("OK"));
}

TEST(ErrorStatus, FileCauseReadsAsErrorWithoutTheFileName) {
    const QString path = QStringLiteral("/music/Some Song.mp3");
    const CErrorStatus entry = entryFor(CFileException(kCauseFileNotFound, ENOENT, path));
    EXPECT_EQ(entry.m_nCause, kCauseFileNotFound);
    // ENOENT from the exception is not taken over. If it were, the system text would hide the text
    // of the cause.
    EXPECT_EQ(entry.m_dwLastError, 0u);
    EXPECT_EQ(entry.GetText(), QStringLiteral("ERROR: file was not found."));

    // Every cause has a text of its own, none naming a file or calling it unnamed.
    std::set<QString> texts;
    for (int cause = kCauseGeneric; cause <= kCauseEndOfFile; ++cause) {
        const QString text = entryFor(CFileException(cause, -1, path)).GetText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("ERROR: "))) << cause;
        // The prefix has 7 characters, so more than 8 means that a real text follows it.
        EXPECT_GT(text.size(), 8) << cause;
        EXPECT_FALSE(text.contains(QStringLiteral("unnamed"))) << cause;
        EXPECT_FALSE(text.contains(QStringLiteral("Some Song"))) << cause;
        texts.insert(text);
    }
    // The set drops duplicates, so two causes with the same text would make it too small. The
    // count fits because the causes run from 1 without gaps.
    EXPECT_EQ(texts.size(), size_t(kCauseEndOfFile));
}

TEST(ErrorStatus, SystemCodeReadsAsTheSystemTextAndWinsOverACause) {
    CErrorStatus entry;
    entry.m_dwLastError = EEXIST;
    EXPECT_EQ(entry.GetText(), QStringLiteral("ERROR: ") + systemText(EEXIST));
    entry.m_nCause = kCauseAccessDenied;
    EXPECT_EQ(entry.GetText(), QStringLiteral("ERROR: ") + systemText(EEXIST));
}

// Failures that carry no code get a stand-by value: an empty cause becomes kCauseGeneric and a
// system code of 0 becomes EIO. With both fields at 0 the entry would read OK.
TEST(ErrorStatus, CaughtFailuresNeverReadOk) {
    const struct {
        const char* name;
        CErrorStatus entry;
        quint32 lastError;
        qint32 cause;
    } cases[] = {
        {"file exception", entryFor(CFileException(kCauseDiskFull, ENOSPC, {})), 0, kCauseDiskFull},
        {"file exception without cause", entryFor(CFileException(kCauseNone, 0, {})), 0,
         kCauseGeneric},
        {"system error", entryFor(CSystemError(EXDEV)), EXDEV, 0},
        {"system error without code", entryFor(CSystemError(0)), EIO, 0},
        {"std::system_error", entryFor(std::system_error(EACCES, std::generic_category())), EACCES,
         0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.entry.m_dwLastError, c.lastError) << c.name;
        EXPECT_EQ(c.entry.m_nCause, c.cause) << c.name;
        EXPECT_NE(c.entry.GetText(), QStringLiteral("OK")) << c.name;
    }
}

TEST(ErrorStatus, OtherFailuresTakeErrnoOfTheMoment) {
    // Functions and not finished entries, since errno is read during the conversion and has to be
    // set just before it.
    const std::function<CErrorStatus()> failures[] = {
        [] { return entryFor(std::runtime_error("Error")); },
        [] { return entryFor(std::bad_alloc()); },
        // Not an errno value: its code 3 would read as "No such process".
        [] { return entryFor(std::future_error(std::future_errc::no_state)); },
    };
    for (const auto& failure : failures) {
        errno = ENOSPC;
        EXPECT_EQ(failure().m_dwLastError, quint32(ENOSPC));
        errno = 0;
        EXPECT_EQ(failure().m_dwLastError, quint32(EIO));
    }
}

TEST(ErrorStatus, FailedReadThenFreshEntryReadsOkAgain) {
    fixtures::TempDir dir;
    const QString path = dir.file(QStringLiteral("gone.mp3"));
    CErrorStatus entry;
    try {
        massid3lib::ReadTag(path);
        // FAIL leaves the test by returning and not by throwing, so the handler below does not
        // swallow it.
        FAIL() << "reading a missing file succeeded";
    } catch (...) {
        // current_exception gives the failure only while the handler runs.
        entry = CErrorStatus::fromException(std::current_exception());
    }
    EXPECT_EQ(entry.GetText(), QStringLiteral("ERROR: file was not found."));

    // The next batch records a fresh entry before working on the file.
    entry = CErrorStatus();
    fixtures::writeFile(path, fixtures::mpegFrames(2) + fixtures::id3v1Tag({}));
    EXPECT_NO_THROW(massid3lib::ReadTag(path));
    EXPECT_EQ(entry.GetText(), QStringLiteral("OK"));
}

} // namespace
