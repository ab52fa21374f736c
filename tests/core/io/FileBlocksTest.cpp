// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/FileBlocks.h"

#include "core/base/FileError.h"
#include "support/Fixtures.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using fixtures::TempDir;

// The term i * 7 alone repeats every 256 bytes; i / 251 shifts it so that a read at a wrong offset
// is noticed. Byte 0 is 0, while byte 256 is (1792 + 1) & 0xFF = 1.
QByteArray pattern(qsizetype n) {
    QByteArray out(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        out[i] = char((i * 7 + i / 251) & 0xFF);
    return out;
}

TEST(FileBlocks, HeadAndTailCoverTheRightBytesForEverySize) {
    TempDir dir;
    constexpr qsizetype head = FileBlocks::kHeadBytes;
    // The sizes sit around the two edges. At 127 to 129 the tail is first the whole file, then one
    // byte less. At head + 64 the tail overlaps the head, at head + 128 it starts just where the
    // head ends, and at head + 129 one byte lies in neither.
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
        // Below ten bytes, size - 10 would be negative, which is the separate case checked next.
        // Here 100 bytes are asked for and only the 10 that exist come back.
        if (size >= 10) {
            EXPECT_EQ(blocks.bytesAt(size - 10, 100), bytes.right(10));
        }
        EXPECT_TRUE(blocks.bytesAt(-1, 4).isEmpty());
        EXPECT_EQ(blocks.bytesAt(70000, 4), bytes.mid(70000, 4));
        EXPECT_TRUE(blocks.bytesAt(size, 4).isEmpty());
        blocks.growHead(150000);
        // A file shorter than 150000 bytes gives a head of the whole file; the one of 200000 stops
        // at exactly 150000.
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

// Blocks over memory that note every range read from their source.
class RecordingBlocks : public FileBlocks {
public:
    // timesRead is declared before m_bytes and so is sized first, while the parameter still holds
    // its bytes; swapping the two declarations would size it after the move. load() is called in
    // this body because virtual calls made from the base constructor would not reach the overrides
    // below.
    explicit RecordingBlocks(QByteArray bytes)
        : timesRead(size_t(bytes.size()), 0), m_bytes(std::move(bytes)) {
        load(m_bytes.size());
    }
    // How often each byte of the source was read.
    mutable std::vector<int> timesRead;

protected:
    // This goes through readSourceInto, so a read is counted once whichever of the two is called.
    QByteArray readSource(qint64 pos, qint64 n) const override {
        QByteArray out(std::max<qint64>(0, std::min(n, m_bytes.size() - pos)), Qt::Uninitialized);
        out.truncate(readSourceInto(out.data(), pos, n));
        return out;
    }
    qint64 readSourceInto(char* into, qint64 pos, qint64 n) const override {
        // A range running past the end is shortened: with 90000 bytes, asking for 100 at 89990
        // gives 10. A start past the end gives 0.
        const qint64 got = std::max<qint64>(0, std::min(n, m_bytes.size() - pos));
        std::memcpy(into, m_bytes.constData() + pos, size_t(got));
        for (qint64 i = pos; i < pos + got; ++i)
            ++timesRead[size_t(i)];
        return got;
    }

private:
    QByteArray m_bytes;
};

TEST(FileBlocks, GrowingTheHeadReadsOnlyThePartPastIt) {
    // A head grown for a large leading tag, once and again, past the end of the file.
    const QByteArray bytes = pattern(90000);
    RecordingBlocks blocks(bytes);
    for (qint64 grownTo : {qint64(40000), qint64(70000), qint64(200000)}) {
        SCOPED_TRACE(grownTo);
        blocks.growHead(grownTo);
        const qsizetype covered = qsizetype(std::min<qint64>(grownTo, bytes.size()));
        EXPECT_EQ(blocks.head(), bytes.left(covered));
        // Loading already read the last 128 bytes as the tail, so they are read a second time when
        // the head grows over them. Only the growth to 200000 gets that far: covered is then 90000
        // and bytes 89872 to 89999 count 2. Every other byte stays at 1 through all three growths,
        // which shows that no growth rereads the head it already has.
        for (qsizetype i = 0; i < covered; ++i)
            ASSERT_EQ(blocks.timesRead[size_t(i)], i >= bytes.size() - 128 ? 2 : 1) << "byte " << i;
    }
}

TEST(FileBlocks, RefusesWhatIsNotARegularFileWithoutWaiting) {
    TempDir dir;
    const QString fifo = dir.file(QStringLiteral("pipe.mp3"));
    // Opening a pipe for reading normally blocks until someone opens it for writing. Nobody does
    // here, so a plain blocking open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.file(QStringLiteral("folder.mp3"));
    ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);

    struct Case {
        QString path;
        int cause;
    };
    // An absent parent folder gives the same cause as an absent file. The pipe and the folder do
    // exist, so they are reported as access denied.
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
    // Root can read a file of mode 0, so the open would succeed and the test would fail for no
    // good reason.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not apply to root";
    TempDir dir;
    const QString path = dir.file(QStringLiteral("locked.mp3"));
    fixtures::writeFile(path, pattern(300));
    // The permissions go only after the contents are written, since writing needs them.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    try {
        DiskFileBlocks blocks(path);
        ADD_FAILURE() << "opened an unreadable file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.m_cause, kCauseAccessDenied);
    }
}

} // namespace
