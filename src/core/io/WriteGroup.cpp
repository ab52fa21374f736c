// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/WriteGroup.h"

#include "core/base/FileError.h"
#include "core/io/FolderSync.h"
#include "core/io/InPlaceWrite.h"
#include "core/io/IoFaults.h"
#include "core/io/OldBytesKeeper.h"
#include "core/io/PathCodec.h"
#include "core/io/WriteLock.h"

#include <QFileInfo>
#include <QThreadPool>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

thread_local WriteGroup* t_current = nullptr;

// The threads that write a group's new contents while its own thread reads and builds
// the next files': creating a file and copying its audio are mostly the kernel's work,
// which runs for several files at once.
constexpr int kFillThreads = 4;

void addFolder(std::vector<QString>& folders, const QString& target) {
    const QString folder = QFileInfo(target).absolutePath();
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
        folders.push_back(folder);
}

// Renames the temporary file over its target unless the target no longer is the file
// that was read: a file put there meanwhile is never replaced.
int renameOver(const PendingReplacement& r) {
    const QByteArray target = encodePath(r.target);
    struct stat st {};
    if (::stat(target.constData(), &st) != 0)
        return errno;
    // The path still names the file that was read, so its status is that file's own.
    if (st.st_dev != r.oldDevice || st.st_ino != r.oldInode || st.st_size != r.oldSize ||
        st.st_mtim.tv_sec != r.oldTime.tv_sec || st.st_mtim.tv_nsec != r.oldTime.tv_nsec)
        return ESTALE;
    if (const int fault = ioFault(IoStep::Rename))
        return fault;
    return ::rename(r.tempName.constData(), target.constData()) == 0 ? 0 : errno;
}

// Closes the replacement; a failed one takes its temporary file with it.
ReplacementResult finish(PendingReplacement& r, int error) {
    if (error == 0)
        error = renameOver(r);
    if (error != 0)
        ::unlink(r.tempName.constData());
    r.fd.reset();
    return {r.owner, r.target, error, {}};
}

// Closes files that are gone from their folders (replaced files, removed recovery records).
// The last close frees a file's blocks, which on a busy disk (or one that discards freed
// blocks at once) takes longer than writing a new file: a thread of its own does it.
void closeRemovedFiles(std::vector<OwnedFd> fds, WriteGroup::Closing closing) {
    if (fds.empty() || closing == WriteGroup::Closing::AtOnce)
        return; // closed as they go
    try {
        std::thread([fds = std::move(fds)]() mutable { fds.clear(); }).detach();
    } catch (const std::system_error&) {
        // The thread could not be made: they were closed with it.
    }
}

} // namespace

WriteGroup::WriteGroup(Closing closing) : m_closing(closing), m_outer(t_current) {
    t_current = this;
    registerOnThread();
}

WriteGroup::~WriteGroup() {
    for (Filling& f : m_filling) {
        try {
            const PendingReplacement r = f.result.get();
            ::unlink(r.tempName.constData());
        } catch (...) {
            // It removed what it had made.
        }
    }
    m_filling.clear();
    for (PendingReplacement& r : m_pending) {
        (void)m_sync.wait(r.syncTicket);
        ::unlink(r.tempName.constData());
    }
    m_inPlace.clear();
    releaseLocks();
    unregister();
    t_current = m_outer;
}

WriteGroup* WriteGroup::current() {
    return t_current;
}

void WriteGroup::add(PendingReplacement replacement) {
    // Flushed from now on, while the files that follow are worked on.
    replacement.syncTicket = m_sync.start(replacement.fd.get(), replacement.size);
    replacement.owner = m_owner;
    m_pendingBytes += replacement.size;
    m_pending.push_back(std::move(replacement));
}

bool WriteGroup::fillsInBackground() const {
    return m_closing == Closing::InBackground && !ioFaultHookSet();
}

void WriteGroup::add(ReplacementFill fill) {
    if (!m_fillers) {
        m_fillers = std::make_unique<QThreadPool>();
        m_fillers->setMaxThreadCount(kFillThreads);
    }
    auto done = std::make_shared<std::promise<PendingReplacement>>();
    auto work = std::make_shared<std::function<PendingReplacement()>>(std::move(fill.fill));
    m_filling.push_back(
        {fill.target, fill.oldDevice, fill.oldInode, fill.size, m_owner, done, done->get_future()});
    m_pendingBytes += fill.size;
    m_fillers->start([done, work] {
        try {
            done->set_value((*work)());
        } catch (...) {
            done->set_exception(std::current_exception());
        }
    });
    takeFilled(false);
}

void WriteGroup::takeFilled(bool all) {
    size_t taken = 0;
    for (; taken < m_filling.size(); ++taken) {
        Filling& f = m_filling[taken];
        if (!all && f.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            break;
        takeFilled(f);
    }
    m_filling.erase(m_filling.begin(), m_filling.begin() + qsizetype(taken));
}

void WriteGroup::takeFilled(Filling& f) {
    m_pendingBytes -= f.size;
    try {
        PendingReplacement r = f.result.get();
        const qsizetype owner = m_owner;
        m_owner = f.owner;
        add(std::move(r)); // its flush begins now that its contents are written
        m_owner = owner;
    } catch (const FileError& e) {
        m_settled.push_back(
            {f.owner, f.target, e.m_osError > 0 ? e.m_osError : EIO, std::current_exception()});
    } catch (...) {
        m_settled.push_back({f.owner, f.target, EIO, std::current_exception()});
    }
}

void WriteGroup::add(std::unique_ptr<InPlaceWrite> write) {
    m_pendingBytes += write->newBytes();
    m_inPlace.push_back({std::move(write), m_owner});
}

void WriteGroup::keepLock(dev_t device, ino_t inode) {
    retainWriteLock(device, inode);
    m_locks.push_back({device, inode});
}

void WriteGroup::releaseLocks() {
    for (const KeptLock& lock : m_locks)
        releaseWriteLock(lock.device, lock.inode);
    m_locks.clear();
}

void WriteGroup::settle(const QString& path) {
    if (m_pending.empty() && m_inPlace.empty() && m_filling.empty())
        return;
    struct stat st {};
    if (::stat(encodePath(path).constData(), &st) == 0)
        settle(st.st_dev, st.st_ino);
}

bool WriteGroup::settle(dev_t device, ino_t inode) {
    if (std::any_of(m_filling.begin(), m_filling.end(), [&](const Filling& f) {
            return f.oldDevice == device && f.oldInode == inode;
        })) {
        takeFilled(true);
        if (std::none_of(m_pending.begin(), m_pending.end(), [&](const auto& r) {
                return r.oldDevice == device && r.oldInode == inode;
            }))
            return true; // its contents could not be written: the file is as it was
    }
    const auto inPlace = std::find_if(m_inPlace.begin(), m_inPlace.end(), [&](const auto& w) {
        return w.write->device() == device && w.write->inode() == inode;
    });
    if (inPlace != m_inPlace.end()) {
        std::vector<PendingInPlace> one;
        one.push_back(std::move(*inPlace));
        m_inPlace.erase(inPlace);
        m_pendingBytes -= one.front().write->newBytes();
        for (ReplacementResult& r : commitInPlace(std::move(one)))
            m_settled.push_back(std::move(r));
        return true;
    }
    const auto it = std::find_if(m_pending.begin(), m_pending.end(), [&](const auto& r) {
        return r.oldDevice == device && r.oldInode == inode;
    });
    if (it == m_pending.end())
        return false;
    const ReplacementResult result = finish(*it, synced(it->syncTicket));
    it->oldFd.reset();
    if (result.error == 0)
        syncFolder(QFileInfo(result.target).absolutePath());
    m_settled.push_back(result);
    m_pendingBytes -= it->size;
    m_pending.erase(it);
    return true;
}

// Takes the writes through each step together: records synced, their folders synced,
// files written, files synced, records removed. A write that fails a step is dropped
// there (undone from its record when it had started) and reported.
std::vector<ReplacementResult> WriteGroup::commitInPlace(std::vector<PendingInPlace> writes) {
    std::vector<ReplacementResult> results;
    std::vector<int> errors(writes.size(), 0);
    const auto step = [&](auto&& run) {
        for (size_t i = 0; i < writes.size(); ++i) {
            if (errors[i] != 0)
                continue;
            try {
                run(*writes[i].write);
            } catch (const FileError& e) {
                errors[i] = e.m_osError > 0 ? e.m_osError : EIO;
            }
        }
    };
    // Only the folders that hold records: a write whose old bytes the journal holds
    // changes no folder.
    std::vector<QString> folders;
    syncTogether(writes, errors, &InPlaceWrite::recordFd);
    step([&](InPlaceWrite& w) {
        if (w.hasRecord())
            addFolder(folders, w.target());
    });
    for (const QString& folder : folders)
        syncFolder(folder);
    tellKeepers(writes, errors);
    step([](InPlaceWrite& w) { w.write(); });
    syncTogether(writes, errors, &InPlaceWrite::fileFd);
    step([](InPlaceWrite& w) { w.finish(); });
    for (const QString& folder : folders)
        syncFolder(folder);
    std::vector<OwnedFd> records;
    for (const PendingInPlace& w : writes)
        if (const int fd = w.write->takeRemovedRecord(); fd >= 0)
            records.emplace_back(fd);
    closeRemovedFiles(std::move(records), m_closing);
    for (size_t i = 0; i < writes.size(); ++i)
        results.push_back({writes[i].owner, writes[i].write->target(), errors[i], {}});
    return results;
}

// Each journal that holds old bytes for some of the writes records, with one sync, that
// they begin; a journal that cannot keeps its writes from beginning.
void WriteGroup::tellKeepers(const std::vector<PendingInPlace>& writes, std::vector<int>& errors) {
    std::vector<OldBytesKeeper*> keepers;
    for (const PendingInPlace& w : writes)
        if (OldBytesKeeper* k = w.write->keeper();
            k && std::find(keepers.begin(), keepers.end(), k) == keepers.end())
            keepers.push_back(k);
    for (OldBytesKeeper* keeper : keepers) {
        std::vector<OldBytesKeeper::Intent> intents;
        std::vector<size_t> told;
        for (size_t i = 0; i < writes.size(); ++i) {
            if (errors[i] == 0 && writes[i].write->keeper() == keeper) {
                intents.push_back(writes[i].write->intent());
                told.push_back(i);
            }
        }
        if (const int err = keeper->aboutToWrite(intents))
            for (size_t i : told)
                errors[i] = err;
    }
}

void WriteGroup::syncTogether(const std::vector<PendingInPlace>& writes, std::vector<int>& errors,
                              int (InPlaceWrite::*part)() const) {
    std::vector<qint64> tickets(writes.size(), -1);
    for (size_t i = 0; i < writes.size(); ++i)
        if (const int fd = (*writes[i].write.*part)(); errors[i] == 0 && fd >= 0)
            tickets[i] = m_sync.start(fd, writes[i].write->newBytes());
    for (size_t i = 0; i < writes.size(); ++i) {
        if (tickets[i] < 0)
            continue;
        if (const int error = synced(tickets[i]))
            errors[i] = error;
    }
}

std::vector<ReplacementResult> WriteGroup::commit() {
    takeFilled(true);
    std::vector<ReplacementResult> results = std::move(m_settled);
    m_settled.clear();
    for (ReplacementResult& r : commitInPlace(std::move(m_inPlace)))
        results.push_back(std::move(r));
    m_inPlace.clear();
    // Every new file is made durable before any rename; the flushes begun in the
    // background have done most of it by now.
    std::vector<int> errors;
    errors.reserve(m_pending.size());
    for (const PendingReplacement& r : m_pending)
        errors.push_back(synced(r.syncTicket));
    std::vector<QString> folders;
    std::vector<OwnedFd> replaced;
    for (size_t i = 0; i < m_pending.size(); ++i) {
        results.push_back(finish(m_pending[i], errors[i]));
        if (m_pending[i].oldFd.isOpen())
            replaced.push_back(std::move(m_pending[i].oldFd));
        if (results.back().error == 0)
            addFolder(folders, results.back().target);
    }
    m_pending.clear();
    m_pendingBytes = 0;
    for (const QString& folder : folders)
        syncFolder(folder);
    closeRemovedFiles(std::move(replaced), m_closing);
    releaseLocks();
    return results;
}

int WriteGroup::synced(qint64 ticket) {
    const int fault = ioFault(IoStep::Sync);
    const int result = m_sync.wait(ticket);
    return fault != 0 ? fault : result;
}

void WriteGroup::commitEarly() {
    std::vector<ReplacementResult> results = commit();
    m_settled = std::move(results);
}

void settlePendingWrite(const QString& path) {
    if (WriteGroup* group = WriteGroup::current())
        group->settle(path);
}
