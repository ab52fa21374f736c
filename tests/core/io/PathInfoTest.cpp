// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/PathInfo.h"

#include "core/io/PathCodec.h"
#include "support/Fixtures.h"

#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Folder and file names that are not UTF-8 reach the system with their exact bytes, and
// two names that decode alike are never taken for one another.
TEST(PathInfo, FoldersWithRawByteNamesAreMadeFoundAndListedExactly) {
    fixtures::TempDir dir;
    const QByteArray root = encodePath(dir.path());
    const QString latin = decodePath(root + "/alb\xE9/disc\xFF");
    // This is what "alb\xE9" would turn into if its bad byte were replaced by U+FFFD. The folder
    // is never made, so finding it would mean that two names were mixed up.
    const QString lookalike = decodePath(root + "/alb\xEF\xBF\xBD");

    ASSERT_TRUE(makeFolderPath(latin));
    struct stat st {};
    // Asking the system with the raw bytes goes around the codec; an encoding error shared by
    // makeFolderPath and pathExists would otherwise cancel out.
    EXPECT_EQ(::stat(root + "/alb\xE9/disc\xFF", &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_TRUE(makeFolderPath(latin)); // already there
    EXPECT_TRUE(pathExists(latin));
    EXPECT_TRUE(isWritableFolder(latin));
    EXPECT_FALSE(pathExists(lookalike));
    EXPECT_FALSE(isWritableFolder(lookalike));

    const int fd = ::open(root + "/alb\xE9", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ::close(::open(root + "/alb\xE9/track\xE9.mp3", O_WRONLY | O_CREAT, 0644));
    QList<QByteArray> names = folderEntryNames(fd);
    // The order of directory entries is up to the file system, so they are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (QList<QByteArray>{"disc\xFF", "track\xE9.mp3"}));
    ::close(fd);
}

TEST(PathInfo, MakeFolderPathFailsWhereAFileHasTheName) {
    fixtures::TempDir dir;
    const QString file = dir.file(QStringLiteral("taken"));
    ::close(::open(encodePath(file), O_WRONLY | O_CREAT, 0644));
    // The path needs "taken" to be a folder, but it is a regular file, and that file must survive
    // the attempt.
    EXPECT_FALSE(makeFolderPath(file + QStringLiteral("/below")));
    EXPECT_FALSE(isWritableFolder(file));
    EXPECT_TRUE(pathExists(file));
}

} // namespace
