#include "core/batch/JournalRecord.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

namespace {

constexpr qsizetype kHeaderBytes = 8; // payload length, then a CRC-16 widened to 32 bits
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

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
    if (kind < quint8(JournalRecord::Kind::Begin) || kind > quint8(JournalRecord::Kind::Writing))
        in.setStatus(QDataStream::ReadCorruptData);
    return in;
}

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

QByteArray encodeJournalRecord(const JournalRecord& record) {
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << record;
    QByteArray bytes;
    bytes.reserve(kHeaderBytes + payload.size());
    appendWord(bytes, quint32(payload.size()));
    appendWord(bytes, qChecksum(payload));
    return bytes + payload;
}

QList<JournalRecord> decodeJournalRecords(const QByteArray& bytes) {
    QList<JournalRecord> records;
    qsizetype at = 0;
    while (bytes.size() - at >= kHeaderBytes) {
        const qsizetype length = readWord(bytes, at);
        if (length > bytes.size() - at - kHeaderBytes)
            break;
        const QByteArray payload = bytes.sliced(at + kHeaderBytes, length);
        if (qChecksum(payload) != readWord(bytes, at + 4))
            break;
        QDataStream in(payload);
        in.setVersion(kStreamVersion);
        JournalRecord record;
        in >> record;
        if (in.status() != QDataStream::Ok)
            break;
        records.append(record);
        at += kHeaderBytes + length;
    }
    return records;
}

QByteArray writtenPrint(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}
