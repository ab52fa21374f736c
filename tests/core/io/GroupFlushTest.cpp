// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/GroupFlush.h"

#include "support/Fixtures.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// What the stand-in for syncfs saw: how many files had been handed over when each call
// began, and whether it succeeded.
struct WholeSyncLog {
    std::mutex mutex;
    std::vector<int> filesAtStart;
    std::atomic<int> handedOver{0};
    std::atomic<bool> fails{false};
};
WholeSyncLog* g_log = nullptr;

int loggedWholeSync(int) {
    {
        const std::lock_guard lock(g_log->mutex);
        g_log->filesAtStart.push_back(g_log->handedOver.load());
    }
    // Slow enough that files keep coming while a background sync runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return g_log->fails ? EIO : 0;
}

struct LoggedSync {
    WholeSyncLog log;
    LoggedSync() { g_log = &log; }
    ~LoggedSync() { g_log = nullptr; }
};

// Many files come while a sync runs in the background. A sync vouches only for the files
// handed over before it began, so every file is either covered by such a sync or synced
// alone; and a few syncs serve them all.
TEST(GroupFlush, ASyncCoversOnlyTheFilesHandedOverBeforeItBegan) {
    fixtures::TempDir dir;
    fixtures::OpenDescriptors open;
    constexpr int kFiles = 300;
    fixtures::openWritableFiles(dir, kFiles, open);
    LoggedSync logged;
    std::vector<qint64> tickets;
    {
        GroupFlush flush(loggedWholeSync);
        for (const int fd : open.fds) {
            tickets.push_back(flush.start(fd, 4096));
            ++logged.log.handedOver;
        }
        for (const qint64 ticket : tickets)
            EXPECT_EQ(flush.wait(ticket), 0);
    }
    const std::lock_guard lock(logged.log.mutex);
    const std::vector<int>& starts = logged.log.filesAtStart;
    ASSERT_FALSE(starts.empty());
    EXPECT_LT(starts.size(), size_t(10)) << "one sync for many files";
    const int covered = *std::max_element(starts.begin(), starts.end());
    EXPECT_GE(covered, kFiles - 1) << "at most the last file is left to sync alone";
}

// Hands files to the flush with both ends of a pipe among them (a pipe cannot be synced,
// files can) and checks that each answers for itself, waited for in either order.
void expectEachFileAnswersForItself(GroupFlush& flush, bool backwards) {
    fixtures::TempDir dir;
    fixtures::OpenDescriptors open;
    fixtures::openWritableFiles(dir, 20, open);
    int pipe[2] = {-1, -1};
    ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    open.fds.insert(open.fds.begin() + 7, pipe[0]);
    open.fds.push_back(pipe[1]);
    std::vector<qint64> tickets;
    for (const int fd : open.fds)
        tickets.push_back(flush.start(fd, 4096));
    for (size_t k = 0; k < tickets.size(); ++k) {
        const size_t i = backwards ? tickets.size() - 1 - k : k;
        const bool isPipe = open.fds[i] == pipe[0] || open.fds[i] == pipe[1];
        EXPECT_EQ(flush.wait(tickets[i]), isPipe ? EINVAL : 0) << i;
    }
}

// A whole sync that fails says nothing of any one file: each is then synced alone and
// answers for itself.
TEST(GroupFlush, AFailedWholeSyncFallsBackToEachFile) {
    LoggedSync logged;
    logged.log.fails = true;
    GroupFlush flush(loggedWholeSync);
    expectEachFileAnswersForItself(flush, false);
}

// On the real file systems: a pipe lies on none that syncs as a whole, so it is synced
// alone and fails alone, wherever it comes among the files.
TEST(GroupFlush, FilesOnAnotherFileSystemAreSyncedApart) {
    for (const bool backwards : {false, true}) {
        GroupFlush flush;
        expectEachFileAnswersForItself(flush, backwards);
    }
}

} // namespace
