// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/InPlaceWrite.h"

#include "core/base/FileError.h"
#include "core/io/FileWrite.h"
#include "core/io/IoFaults.h"
#include "core/io/OldBytesKeeper.h"
#include "core/io/PathCodec.h"
#include "core/io/SideFileName.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr char kRecordMark[] = ".quorvel-backup-";
constexpr char kMagic[8] = {'Q', 'V', 'B', 'K', 'U', 'P', '0', '1'};
constexpr qint64 kBlock = 1 << 20;
constexpr QCryptographicHash::Algorithm kCheck = QCryptographicHash::Md5;
// The length of an MD5 digest in bytes; it has to change together with kCheck.
constexpr qint64 kCheckSize = 16;

// The fixed part of a record; the file's name, the old bytes and a checksum of all that
// comes before it follow.
struct RecordHeader {
    // The struct is written and read back as raw memory, so its field order, types and padding are
    // the layout on disk. Changing them makes records already lying in folders unreadable.
    char magic[8];
    quint64 device;
    quint64 inode;
    qint64 offset;    // where the old bytes were
    qint64 oldSize;   // the file's size before the write
    qint64 oldLength; // how many old bytes follow
    qint64 born;      // the file's birth time in nanoseconds, 0 where unknown
    quint32 nameLength;
};

[[noreturn]] void fail(int err, const QString& path) {
    throw FileError::fromErrno(err, path);
}

void check(int fault, const QString& path) {
    if (fault != 0)
        fail(fault, path);
}

void writeAllAt(int fd, const char* data, qint64 size, qint64 pos, const QString& path) {
    check(writeFullyAt(fd, data, size, pos), path);
}

// Up to n bytes at pos; fewer only at the end of the file.
QByteArray readUpTo(int fd, qint64 pos, qint64 n, const QString& path) {
    check(ioFault(IoStep::Read), path);
    QByteArray buffer(n, Qt::Uninitialized);
    qint64 done = 0;
    while (done < n) {
        const ssize_t got = ::pread(fd, buffer.data() + done, size_t(n - done), pos + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail(errno, path);
        if (got == 0)
            break;
        done += got;
    }
    buffer.truncate(done);
    return buffer;
}

// Data only (fdatasync) where the file's metadata matters no more than its size: a
// write in place then costs no journal commit of its own.
void syncFd(int fd, const QString& path, bool dataOnly = false) {
    check(ioFault(IoStep::Sync), path);
    if ((dataOnly ? ::fdatasync(fd) : ::fsync(fd)) != 0)
        fail(errno, path);
}

// The birth time tells a file from a later one that got the same inode number.
qint64 birthTime(int fd) {
    struct statx sx {};
    // With AT_EMPTY_PATH the empty name stands for the descriptor itself. Where the file system
    // gives no birth time, the 0 stored in the record equals the 0 found at recovery, and device
    // and inode alone decide.
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &sx) != 0 || !(sx.stx_mask & STATX_BTIME))
        return 0;
    return qint64(sx.stx_btime.tv_sec) * 1000000000 + sx.stx_btime.tv_nsec;
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Copies `length` bytes of `from` at `fromPos` to `to` at `toPos`, in blocks; the hash,
// when given, sees every byte.
void copyBytes(int from, qint64 fromPos, int to, qint64 toPos, qint64 length, const QString& path,
               QCryptographicHash* hash = nullptr) {
    while (length > 0) {
        const QByteArray block = readUpTo(from, fromPos, qMin(length, kBlock), path);
        // The source ended before `length` bytes were copied. Without this the loop would never
        // end, as `length` would no longer shrink.
        if (block.isEmpty())
            throw FileError(kCauseEndOfFile, -1, path);
        if (hash)
            hash->addData(block);
        writeAllAt(to, block.constData(), block.size(), toPos, path);
        fromPos += block.size();
        toPos += block.size();
        length -= block.size();
    }
}

// A record read back: its header, the file's name and where the old bytes start.
struct Record {
    RecordHeader header{};
    QByteArray name;
    qint64 bytesAt = 0;
};

// The record when it is whole and its checksum holds; none for one whose writing was cut
// short (its file was then never touched).
std::optional<Record> readRecord(int fd, const QString& path) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        fail(errno, path);
    Record record;
    const QByteArray head = readUpTo(fd, 0, sizeof(RecordHeader), path);
    if (head.size() != qsizetype(sizeof(RecordHeader)))
        return std::nullopt;
    std::memcpy(&record.header, head.constData(), sizeof(RecordHeader));
    const RecordHeader& h = record.header;
    // The lengths in the header must add up to exactly the record's size, which finds a record cut
    // short before its contents are hashed: a name of 5 bytes and 100 old bytes need the header's
    // size + 5 + 100 + 16.
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.oldLength < 0 || h.offset < 0 ||
        h.nameLength > 4096 ||
        qint64(sizeof(RecordHeader)) + h.nameLength + h.oldLength + kCheckSize != st.st_size)
        return std::nullopt;
    record.bytesAt = qint64(sizeof(RecordHeader)) + h.nameLength;
    QCryptographicHash hash(kCheck);
    for (qint64 pos = 0; pos < st.st_size - kCheckSize;) {
        const QByteArray block =
            readUpTo(fd, pos, qMin(st.st_size - kCheckSize - pos, kBlock), path);
        if (block.isEmpty())
            return std::nullopt;
        hash.addData(block);
        pos += block.size();
    }
    // The checksum covers everything before the last 16 bytes, in the order in which createRecord
    // hashed it: header, name, old bytes.
    if (readUpTo(fd, st.st_size - kCheckSize, kCheckSize, path) != hash.result())
        return std::nullopt;
    record.name = readUpTo(fd, sizeof(RecordHeader), h.nameLength, path);
    return record;
}

// Puts the record's old bytes back over the file and ends it where it ended, durably.
void restore(int recordFd, const Record& record, int fileFd, const QString& path) {
    // Doing this twice gives the same result, so a restore that was itself interrupted can be run
    // again as long as the record exists. Callers therefore remove the record only after the sync
    // at the end.
    copyBytes(recordFd, record.bytesAt, fileFd, record.header.offset, record.header.oldLength,
              path);
    if (::ftruncate(fileFd, record.header.oldSize) != 0)
        fail(errno, path);
    syncFd(fileFd, path);
}

} // namespace

// m_newLength is taken from the member, not from the parameter, which has been moved from by then;
// this relies on m_bytes being declared before m_newLength.
InPlaceWrite::InPlaceWrite(const QString& target, int fileFd, qint64 offset, QByteArray bytes)
    : m_target(target), m_offset(offset), m_bytes(std::move(bytes)), m_newLength(m_bytes.size()) {
    m_fileFd.reset(::fcntl(fileFd, F_DUPFD_CLOEXEC, 0));
    if (!m_fileFd.isOpen() || ::fstat(m_fileFd.get(), &m_original) != 0)
        fail(errno, target);
    OldBytesKeeper* keeper = OldBytesKeeper::current();
    if (keeper && keeper->holdsOldBytes(m_original, offset, m_newLength)) {
        m_keeper = keeper;
        // Only bytes that exist can be kept: for a file of 100 bytes and 50 new ones at offset 80,
        // these are the 20 bytes from 80 on. undo() removes the growth by cutting the file back to
        // 100.
        m_oldBytes = readUpTo(m_fileFd.get(), offset,
                              qBound<qint64>(0, m_original.st_size - offset, m_newLength), target);
    } else {
        createRecord(offset, m_newLength);
    }
}

InPlaceWrite::InPlaceWrite(const QString& target, int fileFd, int sourceFd, qint64 length)
    : m_target(target), m_newLength(length), m_newSize(length) {
    m_fileFd.reset(::fcntl(fileFd, F_DUPFD_CLOEXEC, 0));
    if (!m_fileFd.isOpen() || ::fstat(m_fileFd.get(), &m_original) != 0)
        fail(errno, target);
    m_sourceFd.reset(::fcntl(sourceFd, F_DUPFD_CLOEXEC, 0));
    if (!m_sourceFd.isOpen())
        fail(errno, target);
    // Taking the larger of the two sizes makes the record hold the whole old file, also when the
    // new contents are shorter.
    createRecord(0, qMax<qint64>(length, m_original.st_size));
}

// m_bytes stays empty and m_newLength 0, so write() overwrites nothing and only cuts the file at
// m_newSize.
InPlaceWrite::InPlaceWrite(const QString& target, int fileFd, Cut cut)
    : m_target(target), m_offset(cut.length), m_newSize(cut.length) {
    m_fileFd.reset(::fcntl(fileFd, F_DUPFD_CLOEXEC, 0));
    if (!m_fileFd.isOpen() || ::fstat(m_fileFd.get(), &m_original) != 0)
        fail(errno, target);
    // Refusing a length beyond the end keeps `removed` from being negative and the cut from making
    // the file longer.
    if (cut.length < 0 || cut.length > m_original.st_size)
        throw FileError(kCauseBadSeek, EINVAL, target);
    const qint64 removed = m_original.st_size - cut.length;
    OldBytesKeeper* keeper = OldBytesKeeper::current();
    if (keeper && keeper->holdsOldBytes(m_original, cut.length, removed)) {
        m_keeper = keeper;
        m_oldBytes = readUpTo(m_fileFd.get(), cut.length, removed, target);
    } else {
        createRecord(cut.length, removed);
    }
}

// A write that had started is undone. One that never started has left the file untouched, so its
// record is simply removed. After finish() there is nothing to do.
InPlaceWrite::~InPlaceWrite() {
    if (m_started && !m_finished)
        undo();
    else if (m_recordFd.isOpen() && !m_finished)
        ::unlink(m_recordName.constData());
}

void InPlaceWrite::createRecord(qint64 offset, qint64 length) {
    m_recordName = sideFileTemplate(m_target, kRecordMark);
    if (const int fault = ioFault(IoStep::Create))
        throw FileError::folderRefused(fault, QFileInfo(m_target).absolutePath());
    // mkostemp puts the name it chose into m_recordName itself, so the later unlink calls name the
    // real file.
    m_recordFd.reset(::mkostemp(m_recordName.data(), O_CLOEXEC));
    if (!m_recordFd.isOpen())
        throw FileError::folderRefused(errno, QFileInfo(m_target).absolutePath());
    (void)::flock(m_recordFd.get(), LOCK_EX | LOCK_NB);
    try {
        const QByteArray name = encodePath(QFileInfo(m_target).fileName());
        RecordHeader header{};
        std::memcpy(header.magic, kMagic, sizeof kMagic);
        header.device = m_original.st_dev;
        header.inode = m_original.st_ino;
        header.offset = offset;
        header.oldSize = m_original.st_size;
        // Clamped to what the file holds from `offset` on; it is 0 for a write that begins at or
        // past the end, whose undoing is only a cut back to oldSize.
        header.oldLength = qBound<qint64>(0, m_original.st_size - offset, length);
        header.born = birthTime(m_fileFd.get());
        header.nameLength = quint32(name.size());
        QCryptographicHash hash(kCheck);
        const QByteArray front =
            QByteArray(reinterpret_cast<const char*>(&header), sizeof header) + name;
        hash.addData(front);
        writeAllAt(m_recordFd.get(), front.constData(), front.size(), 0, m_target);
        copyBytes(m_fileFd.get(), offset, m_recordFd.get(), front.size(), header.oldLength,
                  m_target, &hash);
        const QByteArray sum = hash.result();
        // The checksum can only follow the old bytes, as they are hashed while being copied. Until
        // it is there, readRecord refuses the record.
        writeAllAt(m_recordFd.get(), sum.constData(), sum.size(), front.size() + header.oldLength,
                   m_target);
    } catch (...) {
        ::unlink(m_recordName.constData());
        // The exception leaves the constructor that called this, so ~InPlaceWrite does not run and
        // the clean-up has to happen here.
        m_recordFd.reset();
        throw;
    }
}

void InPlaceWrite::syncRecord() {
    if (hasRecord())
        syncFd(m_recordFd.get(), m_target);
}

// Has to come after syncRecord(), or after the keeper has been told: once the first byte is
// overwritten, the old one exists only there.
void InPlaceWrite::write() {
    struct stat now {};
    struct stat named {};
    if (::fstat(m_fileFd.get(), &now) != 0)
        fail(errno, m_target);
    if (::stat(encodePath(m_target).constData(), &named) != 0)
        fail(errno, m_target);
    // The descriptor shows a change of the contents, the path a replacement: when another program
    // renames a new file over the target, the open file keeps its size and time, but the path
    // leads to another inode.
    if (now.st_size != m_original.st_size || !sameTime(now.st_mtim, m_original.st_mtim) ||
        named.st_dev != m_original.st_dev || named.st_ino != m_original.st_ino)
        fail(ESTALE, m_target);
    // Set before the first byte goes out, so that a write failing halfway is undone by the
    // destructor, and after the checks, so that a refused file is not touched.
    m_started = true;
    if (m_sourceFd.isOpen())
        copyBytes(m_sourceFd.get(), 0, m_fileFd.get(), 0, m_newLength, m_target);
    else if (!m_bytes.isEmpty())
        writeAllAt(m_fileFd.get(), m_bytes.constData(), m_bytes.size(), m_offset, m_target);
    // Cuts what is left of longer old contents: 60 new bytes over a file of 100 leave 40 old ones
    // to remove. With -1 the size is left to the write.
    if (m_newSize >= 0 && ::ftruncate(m_fileFd.get(), m_newSize) != 0)
        fail(errno, m_target);
}

void InPlaceWrite::syncFile() {
    syncFd(m_fileFd.get(), m_target, true);
}

// Removing the record gives up the way back, so syncFile() must have succeeded before; otherwise a
// crash could leave mixed contents with nothing to restore them from. When unlink fails,
// m_finished stays false and the destructor undoes the write.
void InPlaceWrite::finish() {
    if (hasRecord() && ::unlink(m_recordName.constData()) != 0)
        fail(errno, m_target);
    m_finished = true;
}

int InPlaceWrite::takeRemovedRecord() {
    if (!m_finished)
        return -1;
    return m_recordFd.release();
}

void InPlaceWrite::undo() {
    try {
        // No FileError may get out, as this runs in the destructor, where an exception would end
        // the program.
        if (!hasRecord()) {
            writeAllAt(m_fileFd.get(), m_oldBytes.constData(), m_oldBytes.size(), m_offset,
                       m_target);
            if (::ftruncate(m_fileFd.get(), m_original.st_size) != 0)
                fail(errno, m_target);
            syncFd(m_fileFd.get(), m_target);
            m_finished = true;
            return;
        }
        // The record is read back and checked in full before any of its bytes go over the file.
        const std::optional<Record> record = readRecord(m_recordFd.get(), m_target);
        if (!record)
            return;
        restore(m_recordFd.get(), *record, m_fileFd.get(), m_target);
        ::unlink(m_recordName.constData());
        m_finished = true;
    } catch (const FileError&) {
        // The record stays for the next run to put back.
    }
}

bool isRecoveryRecordName(const QByteArray& name) {
    return isSideFileName(name, kRecordMark);
}

bool recoverInterruptedWrite(int folderFd, const QByteArray& name) {
    if (!isRecoveryRecordName(name))
        return false;
    // O_NOFOLLOW refuses a symbolic link under the record's name, and O_NONBLOCK keeps a FIFO
    // there from holding up the scan.
    const OwnedFd record{
        ::openat(folderFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (record.get() < 0)
        return false;
    struct stat held {};
    struct stat named {};
    // A running writer holds the lock; the name must still be the record checked.
    if (::fstat(record.get(), &held) != 0 || !S_ISREG(held.st_mode) || held.st_uid != ::geteuid() ||
        ::flock(record.get(), LOCK_EX | LOCK_NB) != 0 ||
        ::fstatat(folderFd, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        named.st_dev != held.st_dev || named.st_ino != held.st_ino)
        return false;
    const QString shown = decodePath(name);
    try {
        if (const std::optional<Record> read = readRecord(record.get(), shown)) {
            const OwnedFd file{::openat(folderFd, read->name.constData(),
                                        O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
            struct stat st {};
            // The name alone is not enough: a file created later under it, or one that got the
            // same inode number, must not receive the old bytes. Returning here leaves the record
            // where it is.
            if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
                quint64(st.st_dev) != read->header.device ||
                quint64(st.st_ino) != read->header.inode ||
                birthTime(file.get()) != read->header.born)
                return false;
            restore(record.get(), *read, file.get(), shown);
        }
    } catch (const FileError&) {
        // A record that could not be read or put back stays in the folder, so a later call can try
        // again.
        return false;
    }
    // Reached with the old bytes restored and synced, or with an incomplete record, for which no
    // file was opened.
    if (::unlinkat(folderFd, name.constData(), 0) != 0)
        return false;
    (void)::fsync(folderFd);
    return true;
}
