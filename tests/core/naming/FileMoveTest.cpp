// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/FileMove.h"

#include "core/base/ErrorStatus.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using MoveFunction = std::function<void(const QString&, const QString&)>;

// Holds three ways of moving a file to one contract: the bytes arrive, the source goes, an
// existing target is never replaced and a missing source creates nothing. Each way is a row of
// name and function that the parameterised tests call on files in a fresh temporary folder.
// Failures surface as SystemError and are compared by errno. Separate tests cover what only a copy
// can lose or leave behind, and a move between two real file systems.
struct MoveWay {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits or underscores.
    const char* name;
    MoveFunction move;
};

// Gives 0 when the move did not throw, so an unexpected success fails a comparison with EEXIST or
// ENOENT.
int errnoOf(const MoveFunction& move, const QString& from, const QString& to) {
    try {
        move(from, to);
    } catch (const SystemError& e) {
        return e.m_error;
    }
    return 0;
}

class NamingFileMove : public ::testing::TestWithParam<MoveWay> {
protected:
    fixtures::TempDir dir;
    const QByteArray audio = fixtures::mpegFrames(3);
};

TEST_P(NamingFileMove, MovesTheFileWithItsBytes) {
    const QString from = dir.file("a.mp3");
    const QString to = dir.file("b.mp3");
    fixtures::writeFile(from, audio);

    GetParam().move(from, to);
    EXPECT_FALSE(QFileInfo::exists(from));
    EXPECT_EQ(fixtures::readFile(to), audio);
}

TEST_P(NamingFileMove, NeverReplacesAnExistingFile) {
    const QString from = dir.file("a.mp3");
    const QString to = dir.file("b.mp3");
    fixtures::writeFile(from, audio);
    // The text differs from the audio bytes, so the checks below can tell whose content each file
    // holds.
    fixtures::writeFile(to, "keep me");

    EXPECT_EQ(errnoOf(GetParam().move, from, to), EEXIST);
    EXPECT_EQ(fixtures::readFile(from), audio);
    EXPECT_EQ(fixtures::readFile(to), QByteArray("keep me"));
}

TEST_P(NamingFileMove, MissingSourceFailsWithoutCreatingTheTarget) {
    const QString to = dir.file("b.mp3");
    EXPECT_EQ(errnoOf(GetParam().move, dir.file("gone.mp3"), to), ENOENT);
    // Fails for a way that opens the target before it knows that the source exists.
    EXPECT_FALSE(QFileInfo::exists(to));
}

INSTANTIATE_TEST_SUITE_P(Ways, NamingFileMove,
                         ::testing::Values(MoveWay{"Rename", moveFileNoReplace},
                                           MoveWay{"Link", fileMoveDetail::moveByLink},
                                           MoveWay{"Copy", fileMoveDetail::moveByCopy}),
                         [](const ::testing::TestParamInfo<MoveWay>& info) {
                             return std::string(info.param.name);
                         });

TEST(NamingFileMoveCopy, KeepsModeAndModificationTime) {
    fixtures::TempDir dir;
    const QString from = dir.file("a.mp3");
    const QString to = dir.file("b.mp3");
    fixtures::writeFile(from, fixtures::mpegFrames(1));
    ASSERT_EQ(::chmod(from.toUtf8().constData(), 0640), 0);
    // utimensat takes the access time first and the modification time second. The 500 nanoseconds
    // show whether the part below a second survives the copy.
    const struct timespec times[2] = {{1000000000, 0}, {1100000000, 500}};
    ASSERT_EQ(::utimensat(AT_FDCWD, from.toUtf8().constData(), times, 0), 0);

    fileMoveDetail::moveByCopy(from, to);
    struct stat st {};
    ASSERT_EQ(::stat(to.toUtf8().constData(), &st), 0);
    // st_mode also holds the file type; the mask leaves just the permission bits to compare with
    // 0640.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_mtim.tv_sec, 1100000000);
    EXPECT_EQ(st.st_mtim.tv_nsec, 500);
}

TEST(NamingFileMoveCopy, SourceThatCannotBeRemovedLeavesNoCopyBehind) {
    // A readable regular file that nobody, root included, may unlink.
    const QString source = QStringLiteral("/proc/self/status");
    fixtures::TempDir dir;
    const QString to = dir.file("b.mp3");

    const int err = errnoOf(fileMoveDetail::moveByCopy, source, to);
    EXPECT_TRUE(err == EPERM || err == EACCES) << err;
    EXPECT_TRUE(QFileInfo::exists(source));
    // The copy is made before the source is unlinked, so when the unlink fails the target has to
    // be taken away again.
    EXPECT_FALSE(QFileInfo::exists(to));
}

// A real move between two file systems, when this machine has a second one at hand.
TEST(NamingFileMoveAcrossFileSystems, CopiesThenRemovesTheSource) {
    fixtures::TempDir dir;
    const QString shm = QStringLiteral("/dev/shm");
    struct stat a {
    }, b{};
    // Equal device numbers mean one file system, where a plain rename would do and the copy would
    // go untested.
    if (::stat(dir.path().toUtf8().constData(), &a) != 0 ||
        ::stat(shm.toUtf8().constData(), &b) != 0 || a.st_dev == b.st_dev ||
        !QFileInfo(shm).isWritable())
        GTEST_SKIP() << "no second writable file system";
    QTemporaryDir other(shm + "/quorvel-XXXXXX");
    ASSERT_TRUE(other.isValid());

    const QString from = dir.file("a.mp3");
    const QByteArray audio = fixtures::mpegFrames(2);
    fixtures::writeFile(from, audio);
    // rename() cannot cross file systems, so success here shows that moveFileNoReplace turned to
    // copying.
    moveFileNoReplace(from, other.filePath("a.mp3"));
    EXPECT_FALSE(QFileInfo::exists(from));
    EXPECT_EQ(fixtures::readFile(other.filePath("a.mp3")), audio);

    // The first move took the source away, so it is written again for the refused one.
    fixtures::writeFile(from, audio);
    fixtures::writeFile(other.filePath("b.mp3"), "keep me");
    EXPECT_EQ(errnoOf(moveFileNoReplace, from, other.filePath("b.mp3")), EEXIST);
    EXPECT_EQ(fixtures::readFile(other.filePath("b.mp3")), QByteArray("keep me"));
    EXPECT_TRUE(QFileInfo::exists(from));
}

} // namespace
