// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/RawFile.h"

#include "core/base/FileError.h"
#include "core/io/FileAttributes.h"
#include "core/tags/Id3v1.h"
#include "support/Mp3Sample.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The dot is one of the four characters, so "/m/amp3" fails while a bare ".mp3" passes. A slash or
// space at the end shifts the last four characters and fails too.
TEST(Mp3Extension, OnlyTheLastFourCharactersCountInAnyCase) {
    const struct {
        const char* path;
        bool mp3;
    } cases[] = {
        {"/m/a.mp3", true},      {"/m/a.MP3", true},   {"/m/a.Mp3", true},   {"/m/a.mP3", true},
        {".mp3", true},          {"/m/a.mp3/", false}, {"/m/a.mp3 ", false}, {"/m/a.mp4", false},
        {"/m/a.mp3.bak", false}, {"/m/amp3", false},   {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hasMp3Extension(QString::fromLatin1(c.path)), c.mp3) << c.path;
}

// Turns a thrown FileError into its cause so that a test can compare it in one line. Returns
// kCauseNone if nothing was thrown; an exception of another type passes through and fails the
// test.
int causeOf(const std::function<void()>& op) {
    try {
        op();
    } catch (const FileError& e) {
        return e.m_cause;
    }
    return kCauseNone;
}

TEST(RawFile, PositionsBeforeTheStartAndReadsPastTheEndThrow) {
    fixtures::TempDir dir;
    const QString path = dir.file(QStringLiteral("a.mp3"));
    fixtures::writeFile(path, QByteArray(100, 'a'));
    const RawFile file(path, RawFile::Mode::Read);
    // The file has 100 bytes, so -100 lands exactly on position 0 and -101 would land on -1.
    EXPECT_EQ(file.positionFromEnd(-100), 0);
    EXPECT_EQ(causeOf([&] { file.positionFromEnd(-101); }), kCauseBadSeek);
    // 90 + 11 = 101 is one byte past the end. readAt gives all the bytes or throws, while readUpTo
    // returns the 10 that are there.
    EXPECT_EQ(causeOf([&] { file.readAt(90, 11); }), kCauseEndOfFile);
    EXPECT_EQ(file.readUpTo(90, 11), QByteArray(10, 'a'));
}

TEST(RawFile, FifoWithAnMp3NameIsRefusedWithoutWaiting) {
    fixtures::TempDir dir;
    const QString path = dir.file(QStringLiteral("pipe.mp3"));
    // Nothing opens the other end. A plain blocking open for reading would wait for a writer
    // forever, so a lost check shows up here as a hanging test.
    ASSERT_EQ(::mkfifo(path.toUtf8().constData(), 0644), 0);
    EXPECT_EQ(causeOf([&] { RawFile(path, RawFile::Mode::Read); }), kCauseAccessDenied);
    EXPECT_EQ(causeOf([&] { RawFile(path, RawFile::Mode::ReadWrite); }), kCauseAccessDenied);
    EXPECT_EQ(causeOf([&] { id3v1::readTag(path); }), kCauseAccessDenied);
    EXPECT_EQ(causeOf([&] { id3v1::createTag(path); }), kCauseAccessDenied);
}

TEST(ClearAttributes, AddsOwnerWriteOnlyAndLeavesFoldersAlone) {
    fixtures::TempDir dir;
    const QString path = dir.file(QStringLiteral("a.mp3"));
    fixtures::writeFile(path, "x");
    // 0444 with the owner's write bit 0200 added is 0644; group and others gain nothing. The 0750
    // below already has that bit and must stay as it is.
    fixtures::setFileMode(path, 0444);
    clearAttributes(path);
    EXPECT_EQ(fixtures::fileMode(path), 0644);
    fixtures::setFileMode(path, 0750);
    clearAttributes(path);
    EXPECT_EQ(fixtures::fileMode(path), 0750);

    const QString folder = dir.file(QStringLiteral("folder.mp3"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The folder lacks the owner's write bit on purpose: if it were treated like a file, its mode
    // would become 0755 and the check below would notice.
    fixtures::setFileMode(folder, 0555);
    EXPECT_EQ(causeOf([&] { clearAttributes(folder); }), kCauseAccessDenied);
    EXPECT_EQ(fixtures::fileMode(folder), 0555);
    fixtures::setFileMode(folder, 0755);

    EXPECT_EQ(causeOf([&] { clearAttributes(dir.file(QStringLiteral("gone.mp3"))); }),
              kCauseFileNotFound);
}

} // namespace
