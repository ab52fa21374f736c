// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/BackgroundSync.h"

#include "support/Fixtures.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace {

// More files than threads, so that some wait in the queue; a pipe cannot be flushed, and
// its failure belongs to it alone, whenever its turn comes.
TEST(BackgroundSync, ReportsEachFlushAsItsOwn) {
    fixtures::TempDir dir;
    fixtures::OpenDescriptors open;
    int pipe[2] = {-1, -1};
    ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    open.fds = {pipe[0], pipe[1]};
    fixtures::openWritableFiles(dir, 12, open);
    const std::vector<int> files(open.fds.begin() + 2, open.fds.end());
    for (const size_t pipeAt : {size_t(0), size_t(5), files.size()}) {
        std::vector<int> order = files;
        order.insert(order.begin() + qsizetype(pipeAt), pipe[0]);
        BackgroundSync sync;
        std::vector<qint64> tickets;
        for (const int fd : order)
            tickets.push_back(sync.start(fd));
        // Waited for from the last: flushes not yet begun are then done by the waiter.
        for (size_t i = tickets.size(); i-- > 0;)
            EXPECT_EQ(sync.wait(tickets[i]), i == pipeAt ? EINVAL : 0) << pipeAt << ' ' << i;
    }
}

// Dropped with flushes queued and running, it ends without waiting for more than those
// that have begun, and leaves the descriptors to their owner.
TEST(BackgroundSync, DroppedWithFlushesQueuedEndsCleanly) {
    fixtures::TempDir dir;
    const QString path = dir.file(QStringLiteral("f.mp3"));
    fixtures::writeFile(path, QByteArray(4096, 'x'));
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    {
        BackgroundSync sync;
        for (int i = 0; i < 50; ++i)
            sync.start(fd);
    }
    EXPECT_EQ(::fsync(fd), 0) << "still open";
    ::close(fd);
}

} // namespace
