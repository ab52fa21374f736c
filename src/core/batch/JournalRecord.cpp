// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/JournalRecord.h"

#include "core/io/Sha256.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <unistd.h>

namespace {

// The length counts the payload alone, so a whole record takes 8 bytes more. Both readers rely on
// the length lying at byte 0 and the checksum at byte 4.
constexpr qsizetype kHeaderBytes = 8; // payload length, then a CRC-16 widened to 32 bits
// Encoding and decoding must set the same version, or the fields' bytes could be read differently
// under another Qt.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

// The order and types of these fields are the file format and must match operator>> exactly. Every
// field is written whatever the kind, so unused ones go out with their default values.
QDataStream& operator<<(QDataStream& out, const JournalRecord& r) {
    return out << quint8(r.kind) << r.file << r.path << r.target << r.state.size
               << r.state.modifiedNs << r.outer.lead << r.outer.tail << r.outer.audioLength
               << r.outer.audioPrint << r.layout.leadLength << r.layout.tailLength << r.print;
}

QDataStream& operator>>(QDataStream& in, JournalRecord& r) {
    quint8 kind = 0;
    in >> kind >> r.file >> r.path >> r.target >> r.state.size >> r.state.modifiedNs >>
        r.outer.lead >> r.outer.tail >> r.outer.audioLength >> r.outer.audioPrint >>
        r.layout.leadLength >> r.layout.tailLength >> r.print;
    r.kind = JournalRecord::Kind(kind);
    // Begin is 1 and Created is 8, so 0 and 9 are both refused. A kind added after Created needs
    // this upper bound moved, or its records end the reading as damaged.
    if (kind < quint8(JournalRecord::Kind::Begin) || kind > quint8(JournalRecord::Kind::Created))
        in.setStatus(QDataStream::ReadCorruptData);
    return in;
}

// The checksum qChecksum gives (CRC-16 of ISO 3309, as every journal was written with),
// eight bytes a step rather than four bits: a record holds whole tags.
class RecordChecksum {
public:
    // Table 0 holds the checksum step for one byte, for example 0x1189 for byte 1. Table k holds
    // the effect of the same byte once k zero bytes have followed it.
    RecordChecksum() {
        for (int i = 0; i < 256; ++i) {
            quint16 crc = quint16(i);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
            m_table[0][i] = crc;
        }
        // Each table is derived from the one before it, so k has to rise from 1.
        for (int k = 1; k < 8; ++k)
            for (int i = 0; i < 256; ++i)
                m_table[k][i] =
                    quint16((m_table[k - 1][i] >> 8) ^ m_table[0][m_table[k - 1][i] & 0xff]);
    }

    quint16 of(QByteArrayView bytes) const {
        const auto* p = reinterpret_cast<const uchar*>(bytes.data());
        qsizetype left = bytes.size();
        quint16 crc = 0xffff;
        for (; left >= 8; left -= 8, p += 8) {
            // The 16-bit state reaches only the next two bytes, so it is folded into them, low
            // byte first; the other six index their tables directly.
            crc ^= quint16(p[0] | p[1] << 8);
            // The table number is how many bytes of the step still follow: 7 for the first byte, 0
            // for the last.
            crc = m_table[7][crc & 0xff] ^ m_table[6][crc >> 8] ^ m_table[5][p[2]] ^
                  m_table[4][p[3]] ^ m_table[3][p[4]] ^ m_table[2][p[5]] ^ m_table[1][p[6]] ^
                  m_table[0][p[7]];
        }
        // Takes the bytes that do not fill a step: a payload of 20 bytes has two steps of 8 and
        // then 4 rounds here.
        for (; left > 0; --left, ++p)
            crc = quint16((crc >> 8) ^ m_table[0][(crc ^ *p) & 0xff]);
        return quint16(~crc);
    }

private:
    quint16 m_table[8][256];
};

quint16 recordChecksum(QByteArrayView bytes) {
    // The tables are built once, on the first call, and only read afterwards.
    static const RecordChecksum checksum;
    return checksum.of(bytes);
}

// Most significant byte first: 00 00 01 02 gives 258. The caller must make sure that four bytes
// lie at `at`. The cast to uchar keeps bytes from 0x80 up from being sign-extended over the
// others.
quint32 readWord(const QByteArray& bytes, qsizetype at) {
    quint32 word = 0;
    for (int i = 0; i < 4; ++i)
        word = word << 8 | uchar(bytes[at + i]);
    return word;
}

void appendWord(QByteArray& bytes, quint32 word) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(word >> shift));
}

} // namespace

// The payload is encoded first because the header needs its length and checksum.
QByteArray encodeJournalRecord(const JournalRecord& record) {
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << record;
    QByteArray bytes;
    bytes.reserve(kHeaderBytes + payload.size());
    appendWord(bytes, quint32(payload.size()));
    appendWord(bytes, recordChecksum(payload));
    return bytes + payload;
}

namespace {

using TakeAt = std::function<void(JournalRecord&, qint64 offset)>;

// The record whose payload is `payload`, checked against the header's checksum.
std::optional<JournalRecord> decodePayload(const QByteArray& payload, quint32 checksum) {
    // Checked before decoding, so that damaged bytes do not reach the stream operators.
    if (recordChecksum(payload) != checksum)
        return std::nullopt;
    QDataStream in(payload);
    in.setVersion(kStreamVersion);
    JournalRecord record;
    in >> record;
    // Catches a payload too short for its fields and a kind out of range, which operator>> reports
    // through the status.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return record;
}

// Decodes the whole records at the front of `bytes` from `at` on, moving `at` past them;
// `base` is the offset of `bytes` in the file. Returns false at a damaged record (one that
// is only incomplete may still come whole).
bool decodeFrom(const QByteArray& bytes, qsizetype& at, qint64 base, const TakeAt& take) {
    while (bytes.size() - at >= kHeaderBytes) {
        const qsizetype length = readWord(bytes, at);
        // `at` stays at the start of the incomplete record, so the caller can add bytes and try
        // again. With 100 bytes, `at` 60 and length 50, only 32 payload bytes are there, and the
        // loop waits.
        if (length > bytes.size() - at - kHeaderBytes)
            return true;
        std::optional<JournalRecord> record =
            decodePayload(bytes.sliced(at + kHeaderBytes, length), readWord(bytes, at + 4));
        // The next record can be found only through this one's length, so nothing after a damaged
        // record is read.
        if (!record)
            return false;
        take(*record, base + at);
        at += kHeaderBytes + length;
    }
    return true;
}

} // namespace

QList<JournalRecord> decodeJournalRecords(const QByteArray& bytes) {
    QList<JournalRecord> records;
    qsizetype at = 0;
    decodeFrom(bytes, at, 0, [&](JournalRecord& r, qint64) { records.append(std::move(r)); });
    return records;
}

bool readJournalRecords(const QString& path, const std::function<void(JournalRecord&)>& take) {
    return readJournalRecordsAt(path, [&](JournalRecord& r, qint64) { take(r); });
}

bool readJournalRecordsAt(const QString& path,
                          const std::function<void(JournalRecord&, qint64 offset)>& take) {
    constexpr qint64 kBlock = 1 << 20;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes;
    qint64 base = 0; // where `bytes` begins in the file
    for (;;) {
        const QByteArray block = file.read(kBlock);
        // Reached at the end of the file and when a read fails; an incomplete record still in
        // `bytes` is dropped.
        if (block.isEmpty())
            return true;
        bytes += block;
        qsizetype at = 0;
        // Damage ends the reading but still gives true; false is kept for a file that cannot be
        // opened.
        if (!decodeFrom(bytes, at, base, take))
            return true;
        // Only whole records are removed, and `base` grows by the same amount, so base + at
        // remains the offset in the file. A record longer than a block gathers here over several
        // rounds.
        bytes.remove(0, at);
        base += at;
    }
}

std::optional<JournalRecord> readJournalRecordAt(int fd, qint64 offset) {
    // Most records are small: one read takes the header and the payload together.
    constexpr qsizetype kFirstRead = 4096;
    QByteArray bytes(kFirstRead, Qt::Uninitialized);
    // pread takes its own offset and leaves the descriptor's position where it was.
    const ssize_t got = ::pread(fd, bytes.data(), size_t(bytes.size()), off_t(offset));
    // Also covers a failed read, which gives -1.
    if (got < kHeaderBytes)
        return std::nullopt;
    bytes.truncate(got);
    const qsizetype length = readWord(bytes, 0);
    constexpr qsizetype kLargestRecord = qsizetype(1) << 30;
    // Bounds the allocation below, as the length is not yet backed by the checksum at this point.
    if (length > kLargestRecord)
        return std::nullopt;
    // For a length of 10000 the first read gives at most 4096 bytes, and this one must bring the
    // other 5912 of 10008.
    if (length > bytes.size() - kHeaderBytes) {
        const qsizetype have = bytes.size();
        bytes.resize(kHeaderBytes + length);
        const ssize_t rest =
            ::pread(fd, bytes.data() + have, size_t(bytes.size() - have), off_t(offset + have));
        if (rest != bytes.size() - have)
            return std::nullopt;
    }
    // Cut to the record's own length, since the first read may have taken in bytes of the records
    // after it.
    return decodePayload(bytes.sliced(kHeaderBytes, length), readWord(bytes, 4));
}

// A SHA-256 digest is never empty, even for no bytes, so an empty print in a Created record can
// stand for a file that was not created.
QByteArray writtenPrint(const QByteArray& bytes) {
    return sha256({bytes});
}
