// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/ErrorStatus.h"

#include "core/base/FileError.h"
#include "core/base/InputError.h"
#include "core/tags/Id3v1.h"
#include "support/Fixtures.h"
#include "support/GermanCatalogues.h"

#include <cerrno>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <new>
#include <set>
#include <system_error>

namespace {

// Checks how a failure met while working on a file becomes a status entry and which text that
// entry shows. Exceptions go through entryFor into ErrorStatus::fromException, and the tests then
// look at m_systemError, m_cause and text(); other entries have their fields set by hand. The
// system's wording is fetched through systemText and not spelled out, except in the German test,
// which compares literal strings with the catalogues in place.
QString systemText(int err) {
    return QString::fromStdString(std::generic_category().message(err));
}

// E is deduced from the argument, so make_exception_ptr stores exactly the type passed in and no
// test has to throw and catch. The argument is a copy: hand over the concrete type, since a base
// class reference would slice it.
template <typename E> ErrorStatus entryFor(E error) {
    return ErrorStatus::fromException(std::make_exception_ptr(error));
}

TEST(ErrorStatus, FreshEntryReadsOk) {
    EXPECT_EQ(ErrorStatus().text(), QStringLiteral("OK"));
    // A null exception_ptr is what std::current_exception() gives when nothing is being handled,
    // so it has to read like a fresh entry.
    EXPECT_EQ(ErrorStatus::fromException(nullptr).text(), QStringLiteral("OK"));
}

TEST(ErrorStatus, FileCauseReadsAsErrorWithoutTheFileName) {
    const QString path = QStringLiteral("/music/Some Song.mp3");
    const ErrorStatus entry = entryFor(FileError(kCauseFileNotFound, ENOENT, path));
    EXPECT_EQ(entry.m_cause, kCauseFileNotFound);
    // The ENOENT passed in is not kept beside the cause. text() prefers a system code, so keeping
    // it would replace the cause's own text below.
    EXPECT_EQ(entry.m_systemError, 0u);
    EXPECT_EQ(entry.text(), QStringLiteral("ERROR: file was not found."));

    // Every cause has a text of its own, none naming a file or calling it unnamed.
    std::set<QString> texts;
    // The set drops duplicates, so its final size equals kCauseEndOfFile only if the causes start
    // at 1 and no two of them share a text.
    for (int cause = kCauseGeneric; cause <= kCauseEndOfFile; ++cause) {
        const QString text = entryFor(FileError(cause, -1, path)).text();
        EXPECT_TRUE(text.startsWith(QStringLiteral("ERROR: "))) << cause;
        // The marker "ERROR: " is 7 characters long, so more than 8 means at least two characters
        // follow it.
        EXPECT_GT(text.size(), 8) << cause;
        EXPECT_FALSE(text.contains(QStringLiteral("unnamed"))) << cause;
        EXPECT_FALSE(text.contains(QStringLiteral("Some Song"))) << cause;
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), size_t(kCauseEndOfFile));
}

TEST(ErrorStatus, SystemCodeReadsAsTheSystemTextAndWinsOverACause) {
    ErrorStatus entry;
    entry.m_systemError = EEXIST;
    EXPECT_EQ(entry.text(), QStringLiteral("ERROR: ") + systemText(EEXIST));
    // With both fields set the text stays that of the system code; the cause only shows when
    // m_systemError is 0.
    entry.m_cause = kCauseAccessDenied;
    EXPECT_EQ(entry.text(), QStringLiteral("ERROR: ") + systemText(EEXIST));
}

TEST(ErrorStatus, FailuresThatTheOldCausesLumpTogetherSayWhatTheyAre) {
    const QString path = QStringLiteral("/music/a.mp3");
    // The first two rows end in the same cause, yet only EACCES keeps the cause's text, while
    // EROFS shows the system's. ENODEV and EISDIR share one text although their errors are built
    // differently. The last row shows that a SystemError's detail follows the system text after a
    // colon.
    const struct {
        const char* name;
        ErrorStatus entry;
        QString text;
    } cases[] = {
        {"read-only file system", entryFor(FileError::fromErrno(EROFS, path)),
         QStringLiteral("ERROR: ") + systemText(EROFS)},
        {"access denied stays", entryFor(FileError::fromErrno(EACCES, path)),
         QStringLiteral("ERROR: Access to file was denied.")},
        {"a FIFO or device", entryFor(FileError(kCauseAccessDenied, ENODEV, path)),
         QStringLiteral("ERROR: ") + notRegularFileText()},
        {"a folder", entryFor(FileError::fromErrno(EISDIR, path)),
         QStringLiteral("ERROR: ") + notRegularFileText()},
        {"a move names its files", entryFor(SystemError(EEXIST, QStringLiteral("a -> b"))),
         QStringLiteral("ERROR: ") + systemText(EEXIST) + QStringLiteral(": a -> b")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.entry.text(), c.text);
    }
    // The cause number users know stays as it was.
    EXPECT_EQ(entryFor(FileError::fromErrno(EROFS, path)).m_cause, kCauseAccessDenied);
}

TEST(ErrorStatus, CaughtFailuresNeverReadOk) {
    // Each row expects exactly one of the two numbers to be non-zero. Failures that carry nothing
    // get a substitute, kCauseNone becoming kCauseGeneric and code 0 becoming EIO, because an
    // entry with both at zero would read "OK".
    const struct {
        const char* name;
        ErrorStatus entry;
        quint32 lastError;
        qint32 cause;
    } cases[] = {
        {"file exception", entryFor(FileError(kCauseDiskFull, ENOSPC, {})), 0, kCauseDiskFull},
        {"file exception without cause", entryFor(FileError(kCauseNone, 0, {})), 0, kCauseGeneric},
        {"system error", entryFor(SystemError(EXDEV)), EXDEV, 0},
        {"system error without code", entryFor(SystemError(0)), EIO, 0},
        {"std::system_error", entryFor(std::system_error(EACCES, std::generic_category())), EACCES,
         0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.entry.m_systemError, c.lastError) << c.name;
        EXPECT_EQ(c.entry.m_cause, c.cause) << c.name;
        EXPECT_NE(c.entry.text(), QStringLiteral("OK")) << c.name;
    }
}

TEST(ErrorStatus, OtherFailuresTakeErrnoOfTheMoment) {
    // Lambdas delay the conversion until the loop has set errno. Entries built right in the table
    // would have picked up whatever errno held at that earlier moment.
    const std::function<ErrorStatus()> failures[] = {
        [] { return entryFor(std::runtime_error("Error")); },
        [] { return entryFor(std::bad_alloc()); },
        // Not an errno value: its code 3 would read as "No such process".
        [] { return entryFor(std::future_error(std::future_errc::no_state)); },
    };
    for (const auto& failure : failures) {
        errno = ENOSPC;
        EXPECT_EQ(failure().m_systemError, quint32(ENOSPC));
        // With errno at 0 there is no code to take, so EIO steps in, as it does for a SystemError
        // without a code.
        errno = 0;
        EXPECT_EQ(failure().m_systemError, quint32(EIO));
    }
}

TEST(ErrorStatus, FailedReadThenFreshEntryReadsOkAgain) {
    fixtures::TempDir dir;
    const QString path = dir.file(QStringLiteral("gone.mp3"));
    ErrorStatus entry;
    try {
        id3v1::readTag(path);
        FAIL() << "reading a missing file succeeded";
    } catch (...) {
        // current_exception() has to be called inside the handler; after it, the pointer would be
        // null and the entry would read "OK".
        entry = ErrorStatus::fromException(std::current_exception());
    }
    EXPECT_EQ(entry.text(), QStringLiteral("ERROR: file was not found."));

    // The next batch records a fresh entry before working on the file.
    entry = ErrorStatus();
    // The path that was missing now holds a readable file, so the same call passes. The entry is a
    // plain value that the read does not touch.
    fixtures::writeFile(path, fixtures::mpegFrames(2) + fixtures::id3v1Tag({}));
    EXPECT_NO_THROW(id3v1::readTag(path));
    EXPECT_EQ(entry.text(), QStringLiteral("OK"));
}

// In German the markers scripts and the filter read stay as they are; what follows them,
// the system's text among it, is German.
TEST(ErrorStatus, AGermanEntryKeepsItsMarker) {
    // A named local lives to the end of the test, so it is still there when the loop at the bottom
    // calls text().
    const fixtures::GermanCatalogues german({"quorvel-core"});
    ErrorStatus system;
    system.m_systemError = ENOSPC;
    // Differs from the entry above by its reason alone, so the two rows show that the reason is
    // appended after a colon.
    ErrorStatus systemWithReason = system;
    systemWithReason.m_reason = QStringLiteral("x.mp3");
    ErrorStatus cause;
    cause.m_cause = kCauseDiskFull;
    ErrorStatus refused = entryFor(InputError(QString()));
    ErrorStatus warning;
    warning.m_warning = QStringLiteral("w");
    const std::pair<ErrorStatus, const char*> cases[] = {
        {ErrorStatus(), "OK"},
        {system, "ERROR: Kein Speicherplatz mehr auf dem Gerät"},
        {systemWithReason, "ERROR: Kein Speicherplatz mehr auf dem Gerät: x.mp3"},
        {cause, "ERROR: Datenträger voll beim Zugriff auf die Datei."},
        {refused, "ERROR: abgelehnt"},
        {warning, "WARNING: w"},
    };
    for (const auto& [entry, expected] : cases)
        EXPECT_EQ(entry.text(), QString::fromUtf8(expected));
}

} // namespace
