// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/ColumnSortKeys.h"

#include "core/tags/ListColumns.h"
#include "support/ColumnRules.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace {

int sign(int c) {
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Texts that stress case folding: ASCII case pairs, characters whose folding differs
// from lower-casing or has no single-character form (ß, ſ, final sigma, dotted I),
// supplementary characters with case (Deseret), unpaired surrogates, a NUL, digits,
// commas and signs for the number columns, and prefixes of one another.
const QList<QString> kPieces = {
    QStringLiteral("a"),
    QStringLiteral("A"),
    QStringLiteral("b"),
    QStringLiteral("Z"),
    QStringLiteral(" "),
    QStringLiteral("ß"),
    QStringLiteral("SS"),
    QStringLiteral("ſ"),
    QStringLiteral("ς"),
    QStringLiteral("Σ"),
    QStringLiteral("İ"),
    QStringLiteral("ı"),
    QStringLiteral("É"),
    QStringLiteral("é"),
    QStringLiteral("\U00010400"),
    QStringLiteral("\U00010428"),
    QString(QChar(0xD801)),
    QString(QChar(0xDC00)),
    QString(QChar(0)),
    QStringLiteral("1"),
    QStringLiteral("10"),
    QStringLiteral("2,"),
    QStringLiteral("-3"),
    QStringLiteral("+"),
    QStringLiteral("/"),
    QStringLiteral("ﬀ"),
    QStringLiteral("Ǆ"),
    QStringLiteral("ǅ"),
    QStringLiteral("ǆ"),
    QStringLiteral("\uFFFF"),
};

// The pieces of the Basic Multilingual Plane (no surrogates, no U+FFFF), whose keys fit
// in 16 bits.
QList<QString> narrowPieces() {
    QList<QString> pieces;
    for (const QString& piece : kPieces) {
        if (std::none_of(piece.begin(), piece.end(),
                         [](QChar c) { return c.isSurrogate() || c.unicode() == 0xFFFF; }))
            pieces.append(piece);
    }
    return pieces;
}

QString randomText(std::mt19937& random, int maxPieces, const QList<QString>& from) {
    QString text;
    const int pieces = int(random() % unsigned(maxPieces + 1));
    for (int i = 0; i < pieces; ++i)
        text += from[qsizetype(random() % unsigned(from.size()))];
    return text;
}

// A store whose every field is a short random text, so that many rows tie on a column
// and its later parts decide.
TrackStore randomStore(int files, unsigned seed, const QList<QString>& pieces = kPieces) {
    std::mt19937 random(seed);
    auto text = [&] { return randomText(random, 3, pieces); };
    TrackStore store;
    for (int i = 0; i < files; ++i) {
        Id3v1Record v1{text(), text(), text(), text(),
                       text(), text(), text(), qint32(random() % 2)};
        Id3v2Record v2{text(),
                       text(),
                       text(),
                       text(),
                       text(),
                       text(),
                       text(),
                       qint32(random() % 2),
                       qint32(random() % 2),
                       qint32(random() % 2)};
        MpegRecord m;
        for (QString* field :
             {&m.fileSize, &m.headerPosition, &m.length, &m.mpegVersion, &m.bitrate, &m.frequency,
              &m.mode, &m.frames, &m.crc, &m.copyright, &m.original, &m.emphasis})
            *field = text();
        ErrorStatus status;
        status.m_cause = int(random() % 3);
        const QString folder = text();
        const QString name = text();
        store.appendFile({name, folder + QLatin1Char('/') + name}, v1, v2, m, status);
    }
    store.linkRecords();
    return store;
}

// Every column of both lists, with texts whose keys need more than 16 bits and with texts
// whose keys do not: the keys compare every pair of records as the column's rule does,
// and sorting by them gives the order a stable sort by the rule gives, both ways, from a
// shuffled start.
TEST(ColumnSortKeys, AgreeWithTheColumnRulesOnEveryColumn) {
    const int files = 150;
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        TrackStore store = randomStore(files, 7, wide ? kPieces : narrowPieces());
        for (TrackList list : {TrackList::Id3v1, TrackList::Id3v2}) {
            for (int column = 0; column < columnCount(list); ++column) {
                SCOPED_TRACE(qPrintable(columnTitle(list, column)));
                const ColumnSortKeys keys(store, list, column);
                ASSERT_TRUE(keys.sortable());
                for (qsizetype a = 0; a < files; ++a) {
                    for (qsizetype b = 0; b < files; ++b)
                        ASSERT_EQ(sign(keys.compare(a, b)),
                                  sign(compareRows(store, list, column, a, b)))
                            << a << " " << b;
                }
                for (const bool ascending : {true, false}) {
                    std::vector<qsizetype> expected(files);
                    std::iota(expected.begin(), expected.end(), 0);
                    std::shuffle(expected.begin(), expected.end(), std::mt19937(unsigned(column)));
                    auto& order = store.rowOrder(list);
                    std::copy(expected.begin(), expected.end(), order.begin());
                    std::stable_sort(expected.begin(), expected.end(),
                                     [&](qsizetype a, qsizetype b) {
                                         const int c = compareRows(store, list, column, a, b);
                                         return ascending ? c < 0 : c > 0;
                                     });
                    keys.sort(order, ascending);
                    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), order.begin()));
                }
            }
        }
    }
}

// Names alone are put in the order the FileName column gives their files, ties in their
// first order.
TEST(ColumnSortKeys, TextOrderIsTheFileNameColumnsOrder) {
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        const TrackStore store = randomStore(300, 11, wide ? kPieces : narrowPieces());
        std::vector<QStringView> names;
        for (const FileRecord& file : store.files())
            names.push_back(file.fileName);
        std::vector<qsizetype> expected(names.size());
        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(), [&](qsizetype a, qsizetype b) {
            return compareRows(store, TrackList::Id3v1, kColFileName, a, b) < 0;
        });
        EXPECT_EQ(textColumnOrder(names), expected);
    }
    EXPECT_TRUE(textColumnOrder({}).empty());
}

TEST(ColumnSortKeys, ColumnOutsideTheListLeavesTheOrder) {
    TrackStore store = randomStore(5, 3);
    for (const int column : {-1, int(Id3v1Column::Count)}) {
        const ColumnSortKeys keys(store, TrackList::Id3v1, column);
        EXPECT_FALSE(keys.sortable());
        keys.sort(store.rowOrder(TrackList::Id3v1), true);
        EXPECT_EQ(store.elementAtRow(TrackList::Id3v1, 4), 4);
    }
}

TEST(ColumnSortKeys, KeysOfAnOlderStoreRefuseAnOrderNamingNewElements) {
    TrackStore store = randomStore(3, 5);
    const ColumnSortKeys keys(store, TrackList::Id3v2, Id3v2Column::Title);
    store = randomStore(4, 5);
    EXPECT_THROW(keys.sort(store.rowOrder(TrackList::Id3v2), true), std::invalid_argument);
}

} // namespace
