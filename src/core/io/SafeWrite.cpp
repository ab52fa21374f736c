#include "core/io/SafeWrite.h"

#include "core/base/FileError.h"
#include "core/io/PathCodec.h"
#include "core/io/WriteGroup.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kCopyBlock = 1 << 20;

[[noreturn]] void fail(int err, const QString& path) {
    throw FileError::fromErrno(err, path);
}

// The file that is really replaced: a symbolic link stays a link to the new contents.
QString resolvedTarget(const QString& path) {
    char* resolved = ::realpath(encodePath(path).constData(), nullptr);
    if (resolved == nullptr)
        fail(errno, path);
    const QString target = decodePath(QByteArray(resolved));
    std::free(resolved);
    return target;
}

void writeAll(int fd, const char* data, qint64 size, const QString& path) {
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size_t(size));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            fail(errno, path);
        }
        data += put;
        size -= put;
    }
}

constexpr char kTempMark[] = ".quorvel-tmp-";
constexpr qsizetype kTempMarkLength = sizeof(kTempMark) - 1;
constexpr qsizetype kTempRandomLength = 6; // mkostemp's XXXXXX
// Keeps ".<name>.quorvel-tmp-XXXXXX" within the 255 bytes a file name may have.
constexpr qsizetype kTempNameRoom = 200;

// ".<name>.quorvel-tmp-XXXXXX" in the target's folder; a long name is cut at a
// character boundary.
QByteArray tempTemplate(const QString& target) {
    const QFileInfo info(target);
    QByteArray name = encodePath(info.fileName());
    if (name.size() > kTempNameRoom) {
        qsizetype cut = kTempNameRoom;
        while (cut > 0 && (uchar(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.truncate(cut);
    }
    return encodePath(info.absolutePath()) + "/." + name + kTempMark +
           QByteArray(kTempRandomLength, 'X');
}

// A temporary file beside the target; removed again unless committed. It is locked for
// as long as it is open, so that clean-up can tell a live one from a leftover.
class Replacement {
public:
    Replacement(const QString& target, const struct stat& original)
        : m_target(target), m_original(original), m_tempName(tempTemplate(target)) {
        m_fd = ::mkostemp(m_tempName.data(), O_CLOEXEC);
        if (m_fd < 0)
            fail(errno, target);
        (void)::flock(m_fd, LOCK_EX | LOCK_NB);
    }
    ~Replacement() {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_committed)
            ::unlink(m_tempName.constData());
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    int descriptor() const { return m_fd; }

    void write(const QByteArray& bytes) {
        writeAll(m_fd, bytes.constData(), bytes.size(), m_target);
        m_written += bytes.size();
    }

    // Copies `length` bytes of `sourceFd` from `offset` on to the end of the new file.
    void copyFrom(int sourceFd, qint64 offset, qint64 length) {
        off_t in = off_t(offset);
        while (length > 0) {
            const ssize_t done = ::copy_file_range(sourceFd, &in, m_fd, nullptr,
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

    // `sourceFd` is the file being replaced; a group keeps a descriptor of it.
    void commit(int sourceFd) {
        // The owner first: changing it clears set-id bits that the mode then puts back.
        if (::fchown(m_fd, m_original.st_uid, m_original.st_gid) != 0)
            (void)::fchown(m_fd, uid_t(-1), m_original.st_gid);
        if (::fchmod(m_fd, m_original.st_mode & 07777) != 0)
            fail(errno, m_target);
        if (WriteGroup* group = WriteGroup::current()) {
            group->add({m_fd, m_tempName, m_target, m_original.st_dev, m_original.st_ino, m_written,
                        -1, ::fcntl(sourceFd, F_DUPFD_CLOEXEC, 0)});
            m_fd = -1;
            m_committed = true;
            return;
        }
        if (::fsync(m_fd) != 0)
            fail(errno, m_target);
        if (::close(m_fd) != 0) {
            m_fd = -1;
            fail(errno, m_target);
        }
        m_fd = -1;
        if (::rename(m_tempName.constData(), encodePath(m_target).constData()) != 0)
            fail(errno, m_target);
        m_committed = true;
        syncFolder();
    }

private:
    void copyByReading(int sourceFd, off_t in, qint64 length) {
        QByteArray block(qMin(length, kCopyBlock), Qt::Uninitialized);
        while (length > 0) {
            const ssize_t got =
                ::pread(sourceFd, block.data(), size_t(qMin(length, kCopyBlock)), in);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                fail(errno, m_target);
            if (got == 0)
                throw FileError(kCauseEndOfFile, -1, m_target);
            writeAll(m_fd, block.constData(), got, m_target);
            m_written += got;
            in += got;
            length -= got;
        }
    }

    // Makes the rename itself durable; a failure here no longer endangers the data.
    void syncFolder() const {
        const QByteArray folder = encodePath(QFileInfo(m_target).absolutePath());
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            (void)::fsync(fd);
            ::close(fd);
        }
    }

    QString m_target;
    struct stat m_original;
    QByteArray m_tempName;
    int m_fd = -1;
    qint64 m_written = 0;
    bool m_committed = false;
};

class SourceFile {
public:
    explicit SourceFile(const QString& target) {
        settlePendingWrite(target);
        m_fd = ::open(encodePath(target).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0)
            fail(errno, target);
        if (::fstat(m_fd, &m_status) != 0)
            fail(errno, target);
        if (!S_ISREG(m_status.st_mode))
            throw FileError(kCauseAccessDenied, EINVAL, target);
    }
    ~SourceFile() { ::close(m_fd); }
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    int descriptor() const { return m_fd; }
    const struct stat& status() const { return m_status; }

private:
    int m_fd = -1;
    struct stat m_status {};
};

// Rewrites the file as `head`, then its own bytes from `keepFrom` up to `keepTo` (its end
// when none is given), then `tail`. A range that does not lie inside the file is a bad
// seek, reported before anything is written.
void rewrite(const QString& path, const QByteArray& head, qint64 keepFrom,
             std::optional<qint64> keepTo, const QByteArray& tail) {
    const QString target = resolvedTarget(path);
    const SourceFile source(target);
    const qint64 size = source.status().st_size;
    const qint64 keepEnd = keepTo.value_or(size);
    if (keepFrom < 0 || keepFrom > keepEnd || keepEnd > size)
        throw FileError(kCauseBadSeek, EINVAL, path);
    Replacement replacement(target, source.status());
    replacement.write(head);
    replacement.copyFrom(source.descriptor(), keepFrom, keepEnd - keepFrom);
    replacement.write(tail);
    replacement.commit(source.descriptor());
}

} // namespace

void replaceFileContents(const QString& path, const QByteArray& contents) {
    rewrite(path, contents, 0, 0, {});
}

void replaceLeadingBytes(const QString& path, qint64 oldLength, const QByteArray& lead) {
    rewrite(path, lead, oldLength, std::nullopt, {});
}

void replaceTrailingBytes(const QString& path, qint64 keptLength, const QByteArray& tail) {
    rewrite(path, {}, 0, keptLength, tail);
}

bool isReplacementTempName(const QByteArray& name) {
    const qsizetype markAt = name.size() - kTempRandomLength - kTempMarkLength;
    if (markAt < 2 || name[0] != '.' || name.mid(markAt, kTempMarkLength) != kTempMark)
        return false;
    return std::all_of(name.end() - kTempRandomLength, name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

bool removeStaleReplacement(int folderFd, const QByteArray& name) {
    if (!isReplacementTempName(name))
        return false;
    const int fd =
        ::openat(folderFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat held {};
    struct stat named {};
    // A write in progress holds its lock until the rename; the name must still be the
    // file that was checked when it goes.
    const bool stale = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
                       held.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                       ::fstatat(folderFd, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                       named.st_dev == held.st_dev && named.st_ino == held.st_ino &&
                       ::unlinkat(folderFd, name.constData(), 0) == 0;
    ::close(fd);
    return stale;
}
