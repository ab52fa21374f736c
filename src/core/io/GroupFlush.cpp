// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/GroupFlush.h"

#include "core/io/FileWrite.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <linux/magic.h>
#include <memory>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/vfs.h>
#include <system_error>
#include <unistd.h>

namespace {

// A background sync starts once this much has come since the last one began: enough to
// be worth a journal commit, little enough that the last sync finds most of it done.
constexpr qint64 kBackgroundFiles = 128;
// 16 * 1048576 = 16777216 bytes. Whichever of the two limits is reached first starts the sync.
constexpr qint64 kBackgroundBytes = qint64(16) << 20;

// Before Linux 5.8 syncfs returned 0 even when writing back a file had failed.
bool syncfsReportsErrors() {
    // Worked out once per process. A release of "5.10.0" gives 5 and 10, so true; "5.4.0" gives
    // false, as does a release that cannot be parsed, and files are then synced one by one.
    static const bool reports = [] {
        utsname name{};
        int major = 0;
        int minor = 0;
        return ::uname(&name) == 0 && std::sscanf(name.release, "%d.%d", &major, &minor) == 2 &&
               (major > 5 || (major == 5 && minor >= 8));
    }();
    return reports;
}

// File systems whose syncfs writes back every dirty file and commits their journal once.
bool syncsAsAWhole(int fd) {
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0)
        return false;
    switch (fs.f_type) {
    case EXT4_SUPER_MAGIC: // ext2 and ext3 too
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
        return syncfsReportsErrors();
    default:
        return false;
    }
}

int syncFileSystem(int fd) {
    return ::syncfs(fd) == 0 ? 0 : errno;
}

int syncAlone(int fd) {
    return ::fsync(fd) == 0 ? 0 : errno;
}

} // namespace

GroupFlush::GroupFlush(WholeSync wholeSync) : m_wholeSync(wholeSync) {}

GroupFlush::~GroupFlush() {
    for (Device& device : m_devices)
        if (device.running.valid())
            device.running.wait();
}

// Gives the index of the file's device, adding the device when it is first seen. The answer is -1
// both when fstat fails and when the device is not synced as a whole; such a device is stored too,
// so that its later files need no new fstatfs.
qsizetype GroupFlush::deviceOf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return -1;
    for (size_t i = 0; i < m_devices.size(); ++i)
        if (m_devices[i].id == st.st_dev)
            return m_devices[i].whole ? qsizetype(i) : -1;
    Device device;
    device.id = st.st_dev;
    device.whole = m_wholeSync != nullptr || syncsAsAWhole(fd);
    m_devices.push_back(std::move(device));
    return m_devices.back().whole ? qsizetype(m_devices.size() - 1) : -1;
}

qint64 GroupFlush::start(int fd, qint64 bytes) {
    // Entries are dropped only when no ticket is outstanding, and m_base moves on by their number
    // so that tickets are not reused: after tickets 0 to 2 the next one is 3, again at index 0.
    if (m_outstanding == 0) {
        m_base += qint64(m_entries.size());
        m_entries.clear();
    }
    ++m_outstanding;
    const qint64 ticket = m_base + qint64(m_entries.size());
    const qsizetype index = deviceOf(fd);
    if (index < 0) {
        m_entries.push_back({fd, -1, m_files.start(fd)});
        return ticket;
    }
    Device& device = m_devices[size_t(index)];
    m_entries.push_back({fd, index, device.added++});
    device.bytesSinceStart += bytes;
    // A sync that has ended is taken in first, without waiting, as a device has one background
    // sync at a time and a valid future would block the next.
    collect(device, false);
    if (!device.running.valid() && !device.wholeFailed &&
        (device.added - device.runningCovers >= kBackgroundFiles ||
         device.bytesSinceStart >= kBackgroundBytes))
        startBackground(device, fd);
    return ticket;
}

void GroupFlush::startBackground(Device& device, int fd) {
    auto copy = std::make_shared<OwnedFd>(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    // Without a copy nothing is counted as covered, so a later start() tries again or wait()
    // syncs.
    if (!copy->isOpen())
        return;
    const WholeSync sync = m_wholeSync ? m_wholeSync : syncFileSystem;
    try {
        device.running = std::async(std::launch::async, [sync, copy] {
            const int result = sync(copy->get());
            copy->reset();
            return result;
        });
    } catch (const std::system_error&) {
        return; // the last wait syncs instead
    }
    // The files handed over so far were written before the sync began, so it covers them: with
    // numbers 0 to 127 added, this is 128. It becomes `covered` only when collect() sees success.
    device.runningCovers = device.added;
    device.bytesSinceStart = 0;
}

void GroupFlush::collect(Device& device, bool block) {
    if (!device.running.valid())
        return;
    if (!block && device.running.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // get() also leaves the future invalid, which lets start() launch the next background sync.
    if (device.running.get() == 0)
        device.covered = qMax(device.covered, device.runningCovers);
    else
        device.wholeFailed = true;
}

int GroupFlush::wait(qint64 ticket) {
    const Entry entry = m_entries[size_t(ticket - m_base)];
    --m_outstanding;
    if (entry.device < 0)
        return m_files.wait(entry.number);
    Device& device = m_devices[size_t(entry.device)];
    collect(device, true);
    if (entry.number < device.covered)
        return 0;
    // A file left alone is cheaper to sync by itself than the whole file system.
    if (!device.wholeFailed && device.added - device.covered > 1) {
        // Two or more files are uncovered here: with 128 covered, 130 added leads to a whole sync,
        // 129 to an fsync of the one file. Its success also answers the later waits for the other
        // files.
        const qint64 covers = device.added;
        if (syncWhole(entry.fd) == 0) {
            device.covered = covers;
            return 0;
        }
        // From now on the device's uncovered files go to syncAlone, whose fsync reports on the one
        // file asked about.
        device.wholeFailed = true;
    }
    return syncAlone(entry.fd);
}

int GroupFlush::syncWhole(int fd) const {
    return m_wholeSync ? m_wholeSync(fd) : syncFileSystem(fd);
}
