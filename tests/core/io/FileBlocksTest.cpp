// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/FileBlocks.h"

#include "core/base/FileError.h"
#include "support/Fixtures.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using fixtures::TempDir;

QByteArray pattern(qsizetype n) {
    QByteArray out(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        out[i] = char((i * 7 + i / 251) & 0xFF);
    return out;
}

TEST(FileBlocks, HeadAndTailCoverTheRightBytesForEverySize) {
    TempDir dir;
    constexpr qsizetype head = FileBlocks::kHeadBytes;
    for (qsizetype size :
         {qsizetype(0), qsizetype(1), qsizetype(127), qsizetype(128), qsizetype(129), head,
          head + 64, head + 128, head + 129, qsizetype(200000)}) {
        SCOPED_TRACE(size);
        const QByteArray bytes = pattern(size);
        const QString path = dir.file(QStringLiteral("f%1.mp3").arg(size));
        fixtures::writeFile(path, bytes);
        DiskFileBlocks blocks(path);
        EXPECT_EQ(blocks.size(), size);
        EXPECT_EQ(blocks.head(), bytes.left(FileBlocks::kHeadBytes));
        EXPECT_EQ(blocks.tail().toByteArray(), bytes.right(qMin<qsizetype>(size, 128)));
        if (size >= 10) {
            EXPECT_EQ(blocks.bytesAt(size - 10, 100), bytes.right(10));
        }
        EXPECT_TRUE(blocks.bytesAt(-1, 4).isEmpty());
        EXPECT_EQ(blocks.bytesAt(70000, 4), bytes.mid(70000, 4));
        EXPECT_TRUE(blocks.bytesAt(size, 4).isEmpty());
        blocks.growHead(150000);
        EXPECT_EQ(blocks.head(), bytes.left(150000));
    }
}

TEST(FileBlocks, MemoryBlocksMatchDiskBlocks) {
    const QByteArray bytes = pattern(70000);
    MemoryFileBlocks blocks(bytes);
    EXPECT_EQ(blocks.head(), bytes.left(FileBlocks::kHeadBytes));
    EXPECT_EQ(blocks.tail().toByteArray(), bytes.right(128));
    EXPECT_EQ(blocks.bytesAt(69990, 20), bytes.right(10));
}

TEST(FileBlocks, RefusesWhatIsNotARegularFileWithoutWaiting) {
    TempDir dir;
    const QString fifo = dir.file(QStringLiteral("pipe.mp3"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.file(QStringLiteral("folder.mp3"));
    ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);

    struct Case {
        QString path;
        int cause;
    };
    const QList<Case> cases = {{fifo, kCauseAccessDenied},
                               {folder, kCauseAccessDenied},
                               {dir.file(QStringLiteral("absent.mp3")), kCauseFileNotFound},
                               {dir.file(QStringLiteral("absent/x.mp3")), kCauseFileNotFound}};
    for (const Case& c : cases) {
        try {
            DiskFileBlocks blocks(c.path);
            ADD_FAILURE() << "opened " << c.path.toStdString();
        } catch (const FileError& e) {
            EXPECT_EQ(e.m_cause, c.cause) << c.path.toStdString();
        }
    }
}

TEST(FileBlocks, UnreadableFileIsAccessDenied) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not apply to root";
    TempDir dir;
    const QString path = dir.file(QStringLiteral("locked.mp3"));
    fixtures::writeFile(path, pattern(300));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    try {
        DiskFileBlocks blocks(path);
        ADD_FAILURE() << "opened an unreadable file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.m_cause, kCauseAccessDenied);
    }
}

} // namespace
