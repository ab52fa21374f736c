// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/JournalRecord.h"

#include "core/io/Sha256.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

quint32 wordAt(const QByteArray& bytes, qsizetype at) {
    quint32 word = 0;
    for (int i = 0; i < 4; ++i)
        word = word << 8 | uchar(bytes[at + i]);
    return word;
}

QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Journals written by earlier versions stay readable, and theirs by them: a record's
// checksum is Qt's CRC-16 of its payload, and the prints are SHA-256, for payloads of
// every length around the eight-byte steps and of a whole tag.
TEST(JournalRecord, ChecksumsAndPrintsAreThoseEarlierVersionsWrote) {
    for (const qsizetype size : {0, 1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 4096, 4099, 70001}) {
        SCOPED_TRACE(size);
        JournalRecord record;
        record.kind = JournalRecord::Kind::Before;
        record.file = 3;
        record.path = QStringLiteral("/music/a.mp3");
        record.outer.lead = randomBytes(size);
        const QByteArray bytes = encodeJournalRecord(record);
        const QByteArray payload = bytes.sliced(8);
        EXPECT_EQ(wordAt(bytes, 0), quint32(payload.size()));
        EXPECT_EQ(wordAt(bytes, 4), quint32(qChecksum(payload)));
        const QList<JournalRecord> decoded = decodeJournalRecords(bytes);
        ASSERT_EQ(decoded.size(), 1);
        EXPECT_EQ(decoded.front().outer.lead, record.outer.lead);

        const QByteArray half = record.outer.lead.first(size / 2);
        const QByteArray rest = record.outer.lead.sliced(size / 2);
        EXPECT_EQ(sha256({half, rest}),
                  QCryptographicHash::hash(record.outer.lead, QCryptographicHash::Sha256));
        EXPECT_EQ(writtenPrint(record.outer.lead),
                  QCryptographicHash::hash(record.outer.lead, QCryptographicHash::Sha256));
    }
}

// Each kind keeps the number journals of earlier versions were written with, so that
// they are read as they were, and the newer kind is read back too.
TEST(JournalRecord, KindsKeepTheirNumbers) {
    using Kind = JournalRecord::Kind;
    const QList<QPair<Kind, int>> kinds = {{Kind::Begin, 1},   {Kind::Before, 2}, {Kind::Folder, 3},
                                           {Kind::Move, 4},    {Kind::Done, 5},   {Kind::End, 6},
                                           {Kind::Writing, 7}, {Kind::Created, 8}};
    for (const auto& [kind, number] : kinds) {
        JournalRecord record;
        record.kind = kind;
        record.path = QStringLiteral("/music/cover.jpg");
        const QByteArray bytes = encodeJournalRecord(record);
        EXPECT_EQ(int(uchar(bytes[8])), number);
        const QList<JournalRecord> decoded = decodeJournalRecords(bytes);
        ASSERT_EQ(decoded.size(), 1);
        EXPECT_EQ(decoded.front().kind, kind);
    }
}

} // namespace
