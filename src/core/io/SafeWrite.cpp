// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/SafeWrite.h"

#include "core/base/FileError.h"
#include "core/io/FileWrite.h"
#include "core/io/InPlaceWrite.h"
#include "core/io/IoFaults.h"
#include "core/io/PathCodec.h"
#include "core/io/RawFile.h"
#include "core/io/SideFileName.h"
#include "core/io/WriteGroup.h"
#include "core/io/WriteLock.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr qint64 kCopyBlock = 1 << 20;

[[noreturn]] void fail(int err, const QString& path) {
    throw FileError::fromErrno(err, path);
}

// The file that is really replaced: a symbolic link stays a link to the new contents.
QString resolvedTarget(const QString& path) {
    const QString target = followedLinkPath(path);
    if (target.isEmpty())
        fail(errno, path);
    return target;
}

void writeAll(int fd, const char* data, qint64 size, const QString& path) {
    if (const int err = writeFully(fd, data, size))
        fail(err, path);
}

constexpr char kTempMark[] = ".quorvel-tmp-";

// Every write of a file's contents goes through a write group: the one open on this
// thread, which carries it out with the others when it commits, or else a group of one
// that is committed at once. So each route (in place, replace by rename, copy then
// overwrite) has one set of steps and one order of syncs, whether the file is written
// alone or with thousands of others.
template <typename Write> void throughGroup(Write write, const QString& target) {
    if (WriteGroup* group = WriteGroup::current()) {
        group->add(std::move(write));
        return;
    }
    WriteGroup one(WriteGroup::Closing::AtOnce);
    one.add(std::move(write));
    for (const ReplacementResult& result : one.commit()) {
        if (result.error != 0)
            fail(result.error, target);
    }
}

// Gives the new file every extended attribute of the old one (ACLs included); false when
// one cannot be read or set.
bool copyAttributes(int from, int to) {
    const ssize_t listSize = ::flistxattr(from, nullptr, 0);
    if (listSize <= 0)
        return listSize == 0 || errno == ENOTSUP;
    QByteArray names(listSize, '\0');
    const ssize_t got = ::flistxattr(from, names.data(), size_t(names.size()));
    if (got < 0)
        return false;
    names.truncate(got);
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        const ssize_t valueSize = ::fgetxattr(from, name.constData(), nullptr, 0);
        if (valueSize < 0)
            return false;
        QByteArray value(valueSize, '\0');
        const ssize_t read = ::fgetxattr(from, name.constData(), value.data(), size_t(valueSize));
        if (read < 0 || ::fsetxattr(to, name.constData(), value.constData(), size_t(read), 0) != 0)
            return false;
    }
    return true;
}

// A temporary file beside the target; removed again unless committed. It is locked for
// as long as it is open, so that clean-up can tell a live one from a leftover.
class Replacement {
public:
    Replacement(const QString& target, const struct stat& original)
        : m_target(target), m_original(original), m_tempName(sideFileTemplate(target, kTempMark)) {
        // The folder is what cannot take the new file (a full disk, no right to write it).
        if (const int fault = ioFault(IoStep::Create))
            throw FileError::folderRefused(fault, QFileInfo(target).absolutePath());
        m_fd.reset(::mkostemp(m_tempName.data(), O_CLOEXEC));
        if (!m_fd.isOpen())
            throw FileError::folderRefused(errno, QFileInfo(target).absolutePath());
        (void)::flock(m_fd.get(), LOCK_EX | LOCK_NB);
    }
    ~Replacement() {
        if (!m_committed)
            ::unlink(m_tempName.constData());
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    int descriptor() const { return m_fd.get(); }

    void write(const QByteArray& bytes) {
        writeAll(m_fd.get(), bytes.constData(), bytes.size(), m_target);
        m_written += bytes.size();
    }

    // Copies `length` bytes of `sourceFd` from `offset` on to the end of the new file.
    void copyFrom(int sourceFd, qint64 offset, qint64 length) {
        off_t in = off_t(offset);
        while (length > 0) {
            if (const int fault = ioFault(IoStep::Read))
                fail(fault, m_target);
            const ssize_t done = ::copy_file_range(sourceFd, &in, m_fd.get(), nullptr,
                                                   size_t(qMin(length, kCopyBlock)), 0);
            if (done < 0 && errno == EINTR)
                continue;
            if (done < 0 &&
                (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                copyByReading(sourceFd, in, length);
                return;
            }
            if (done < 0)
                fail(errno, m_target);
            if (done == 0)
                throw FileError(kCauseEndOfFile, -1, m_target);
            length -= done;
            m_written += done;
        }
    }

    // `source` is the file being replaced, open for writing; a group takes its descriptor
    // over. A file with other names (hard links), or whose owner or extended attributes
    // the new file cannot have, is written over in place instead, from a durable backup.
    void commit(RawFile& source) {
        // The owner first: changing it clears set-id bits that the mode then puts back.
        if (m_original.st_nlink > 1 ||
            ::fchown(m_fd.get(), m_original.st_uid, m_original.st_gid) != 0 ||
            !copyAttributes(source.descriptor(), m_fd.get())) {
            commitInPlace(source.descriptor());
            return;
        }
        PendingReplacement replacement = handOver(OwnedFd(source.releaseDescriptor()));
        throughGroup(std::move(replacement), m_target);
    }

    // The same for a file that a new one can stand for (fillsAlone), written on a thread
    // of a group's: a failure is thrown, and nothing is written in place.
    PendingReplacement complete(OwnedFd source) {
        if (::fchown(m_fd.get(), m_original.st_uid, m_original.st_gid) != 0)
            fail(errno, m_target);
        if (!copyAttributes(source.get(), m_fd.get()))
            fail(errno != 0 ? errno : EIO, m_target);
        return handOver(std::move(source));
    }

private:
    // The new file, complete, gets the old one's mode and is handed over; whoever takes it
    // owns the temporary file from here on, and removes it if it fails.
    PendingReplacement handOver(OwnedFd source) {
        if (::fchmod(m_fd.get(), m_original.st_mode & 07777) != 0)
            fail(errno, m_target);
        PendingReplacement replacement{
            std::move(m_fd), m_tempName, m_target,          m_original.st_dev,  m_original.st_ino,
            m_written,       -1,         std::move(source), m_original.st_size, m_original.st_mtim};
        m_committed = true;
        return replacement;
    }

    // The new contents, complete in the temporary file, are copied over the file itself;
    // the temporary file goes when this ends (the write keeps its own descriptor).
    void commitInPlace(int sourceFd) {
        throughGroup(std::make_unique<InPlaceWrite>(m_target, sourceFd, m_fd.get(), m_written),
                     m_target);
    }

    void copyByReading(int sourceFd, off_t in, qint64 length) {
        QByteArray block(qMin(length, kCopyBlock), Qt::Uninitialized);
        while (length > 0) {
            if (const int fault = ioFault(IoStep::Read))
                fail(fault, m_target);
            const ssize_t got =
                ::pread(sourceFd, block.data(), size_t(qMin(length, kCopyBlock)), in);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                fail(errno, m_target);
            if (got == 0)
                throw FileError(kCauseEndOfFile, -1, m_target);
            writeAll(m_fd.get(), block.constData(), got, m_target);
            m_written += got;
            in += got;
            length -= got;
        }
    }

    QString m_target;
    struct stat m_original;
    QByteArray m_tempName;
    OwnedFd m_fd;
    qint64 m_written = 0;
    bool m_committed = false;
};

// Whether a new file made by this process can stand for the file in every respect: it has
// one name, this process's owner and group, and no extended attributes. Such a file's
// replacement may be written on a group's own threads, with nothing to fall back to.
bool fillsAlone(const RawFile& source) {
    const struct stat& st = source.status();
    return st.st_nlink == 1 && st.st_uid == ::geteuid() && st.st_gid == ::getegid() &&
           ::flistxattr(source.descriptor(), nullptr, 0) == 0;
}

// Rewrites the file `path` names, open as `source` and really at `target`, as `head`, then
// its own bytes from `keepFrom` up to `keepTo` (its end when none is given), then `tail`.
// A range that does not lie inside the file is a bad seek, reported before anything is
// written. In a batch's group, the new contents of a file that fillsAlone are written on
// the group's threads; a failure there fails the file at the group's commit.
void rewriteOpen(const QString& path, const QString& target, RawFile& source,
                 const QByteArray& head, qint64 keepFrom, std::optional<qint64> keepTo,
                 const QByteArray& tail) {
    const qint64 size = source.status().st_size;
    const qint64 keepEnd = keepTo.value_or(size);
    if (keepFrom < 0 || keepFrom > keepEnd || keepEnd > size)
        throw FileError(kCauseBadSeek, EINVAL, path);
    WriteGroup* group = WriteGroup::current();
    if (group && group->fillsInBackground() && fillsAlone(source)) {
        const struct stat original = source.status();
        auto sourceFd = std::make_shared<OwnedFd>(source.releaseDescriptor());
        const qint64 kept = keepEnd - keepFrom;
        group->add(ReplacementFill{target, original.st_dev, original.st_ino,
                                   head.size() + kept + tail.size(),
                                   [target, original, sourceFd, head, keepFrom, kept, tail] {
                                       Replacement replacement(target, original);
                                       replacement.write(head);
                                       replacement.copyFrom(sourceFd->get(), keepFrom, kept);
                                       replacement.write(tail);
                                       return replacement.complete(std::move(*sourceFd));
                                   }});
        return;
    }
    Replacement replacement(target, source.status());
    replacement.write(head);
    replacement.copyFrom(source.descriptor(), keepFrom, keepEnd - keepFrom);
    replacement.write(tail);
    replacement.commit(source);
}

// Opened for writing although only read: a file the user may not write is refused
// here, as a write in place would be, though the folder would allow a rename over it.
void rewrite(const QString& path, const QByteArray& head, qint64 keepFrom,
             std::optional<qint64> keepTo, const QByteArray& tail) {
    const QString target = resolvedTarget(path);
    const WriteLock lock(target, WriteLock::Access::ReadWrite);
    RawFile source(target, lock);
    rewriteOpen(path, target, source, head, keepFrom, keepTo, tail);
}

} // namespace

void replaceFileContents(const QString& path, const QByteArray& contents) {
    rewrite(path, contents, 0, 0, {});
}

void replaceLeadingBytes(const QString& path, qint64 oldLength, const QByteArray& lead) {
    rewrite(path, lead, oldLength, std::nullopt, {});
}

void replaceLeadingBytes(RawFile& file, qint64 oldLength, const QByteArray& lead) {
    rewriteOpen(file.path(), resolvedTarget(file.path()), file, lead, oldLength, std::nullopt, {});
}

void replaceTrailingBytes(const QString& path, qint64 keptLength, const QByteArray& tail) {
    rewrite(path, {}, 0, keptLength, tail);
}

void replaceOuterBytes(const QString& path, qint64 oldLeadLength, const QByteArray& lead,
                       qint64 keptEnd, const QByteArray& tail) {
    rewrite(path, lead, oldLeadLength, keptEnd, tail);
}

void writeInPlace(const QString& path, int fileFd, qint64 offset, const QByteArray& bytes) {
    const QString target = resolvedTarget(path);
    throughGroup(std::make_unique<InPlaceWrite>(target, fileFd, offset, bytes), target);
}

void cutInPlace(const QString& path, int fileFd, qint64 length) {
    const QString target = resolvedTarget(path);
    throughGroup(std::make_unique<InPlaceWrite>(target, fileFd, InPlaceWrite::Cut{length}), target);
}

bool isReplacementTempName(const QByteArray& name) {
    return isSideFileName(name, kTempMark);
}

bool removeStaleReplacement(int folderFd, const QByteArray& name) {
    if (!isReplacementTempName(name))
        return false;
    const OwnedFd fd(
        ::openat(folderFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.isOpen())
        return false;
    struct stat held {};
    struct stat named {};
    // A write in progress holds its lock until the rename; the name must still be the
    // file that was checked when it goes.
    return ::fstat(fd.get(), &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
           ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 &&
           ::fstatat(folderFd, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino &&
           ::unlinkat(folderFd, name.constData(), 0) == 0;
}

void settleInterruptedWrite(int folderFd, const QByteArray& name) {
    if (!removeStaleReplacement(folderFd, name))
        recoverInterruptedWrite(folderFd, name);
}
