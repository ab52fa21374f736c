#include "core/io/WriteGroup.h"

#include "core/io/PathCodec.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

thread_local WriteGroup* t_current = nullptr;

// Makes renames in the folder durable; a failure here no longer endangers any file's data.
void syncFolder(const QString& folder) {
    const int fd = ::open(encodePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

// Renames the temporary file over its target unless the target no longer is the file
// that was read: a file put there meanwhile is never replaced.
int renameOver(const PendingReplacement& r) {
    const QByteArray target = encodePath(r.target);
    struct stat st {};
    if (::stat(target.constData(), &st) != 0)
        return errno;
    if (st.st_dev != r.oldDevice || st.st_ino != r.oldInode)
        return ESTALE;
    return ::rename(r.tempName.constData(), target.constData()) == 0 ? 0 : errno;
}

int syncOne(int fd) {
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Closes the replacement; a failed one takes its temporary file with it.
ReplacementResult finish(PendingReplacement& r, int error) {
    if (error == 0)
        error = renameOver(r);
    if (error != 0)
        ::unlink(r.tempName.constData());
    ::close(r.fd);
    r.fd = -1;
    return {r.owner, r.target, error};
}

// Closes the replaced files. The last close frees a file's blocks, which on a busy disk
// takes longer than writing a new file: a thread of its own does it.
void closeReplacedFiles(std::vector<int> fds) {
    if (fds.empty())
        return;
    try {
        std::thread([fds] {
            for (const int fd : fds)
                ::close(fd);
        }).detach();
    } catch (const std::system_error&) {
        for (const int fd : fds)
            ::close(fd);
    }
}

} // namespace

WriteGroup::WriteGroup() : m_outer(t_current) {
    t_current = this;
}

WriteGroup::~WriteGroup() {
    for (PendingReplacement& r : m_pending) {
        ::unlink(r.tempName.constData());
        ::close(r.fd);
        if (r.oldFd >= 0)
            ::close(r.oldFd);
    }
    t_current = m_outer;
}

WriteGroup* WriteGroup::current() {
    return t_current;
}

void WriteGroup::add(PendingReplacement replacement) {
    // Starts writing the new file out now, so that the group's sync mostly finds it done.
    (void)::sync_file_range(replacement.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    replacement.owner = m_owner;
    m_pendingBytes += replacement.size;
    m_pending.push_back(std::move(replacement));
}

void WriteGroup::settle(const QString& path) {
    if (m_pending.empty())
        return;
    struct stat st {};
    if (::stat(encodePath(path).constData(), &st) != 0)
        return;
    const auto it = std::find_if(m_pending.begin(), m_pending.end(), [&](const auto& r) {
        return r.oldDevice == st.st_dev && r.oldInode == st.st_ino;
    });
    if (it == m_pending.end())
        return;
    const ReplacementResult result = finish(*it, syncOne(it->fd));
    if (it->oldFd >= 0)
        ::close(it->oldFd);
    if (result.error == 0)
        syncFolder(QFileInfo(result.target).absolutePath());
    m_settled.push_back(result);
    m_pendingBytes -= it->size;
    m_pending.erase(it);
}

std::vector<ReplacementResult> WriteGroup::commit() {
    std::vector<ReplacementResult> results = std::move(m_settled);
    m_settled.clear();
    // Every new file is made durable before any rename. One pass of fsync over the group
    // costs about one journal commit: their write-out was started as they came in, and
    // the first fsync commits what the others need too. (A syncfs would also wait for
    // whatever else is being written on the file system.)
    std::vector<int> errors;
    errors.reserve(m_pending.size());
    for (const PendingReplacement& r : m_pending)
        errors.push_back(syncOne(r.fd));
    std::vector<QString> folders;
    std::vector<int> replaced;
    for (size_t i = 0; i < m_pending.size(); ++i) {
        results.push_back(finish(m_pending[i], errors[i]));
        if (m_pending[i].oldFd >= 0)
            replaced.push_back(m_pending[i].oldFd);
        if (results.back().error == 0) {
            const QString folder = QFileInfo(results.back().target).absolutePath();
            if (std::find(folders.begin(), folders.end(), folder) == folders.end())
                folders.push_back(folder);
        }
    }
    m_pending.clear();
    m_pendingBytes = 0;
    for (const QString& folder : folders)
        syncFolder(folder);
    closeReplacedFiles(std::move(replaced));
    return results;
}

void settlePendingWrite(const QString& path) {
    if (WriteGroup* group = WriteGroup::current())
        group->settle(path);
}
