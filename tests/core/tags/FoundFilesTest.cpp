// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/FoundFiles.h"

#include "core/io/PathCodec.h"
#include "core/tags/ColumnSortKeys.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Name pieces that fold in every way the FileName column folds: ASCII letter case, Latin
// letters with marks, a letter whose fold differs from its lower case, a code point
// beyond 16 bits, bytes that are not UTF-8, digits and a prefix of another piece.
const std::vector<QByteArray> kPieces = {
    "a",
    "A",
    "b",
    "B",
    "Z",
    "_",
    " ",
    "10",
    "9",
    "ab",
    "\xc3\x89",
    "\xc3\xa9",
    "\xc3\x9f",
    "ss",
    "\xce\xa3",
    "\xcf\x82",
    "\xf0\x90\x90\x80",
    "\xf0\x90\x90\xa8",
    "\xff",
    "\xc3",
    "~",
    ".",
    "mp3",
};

QByteArray randomName(std::mt19937& random) {
    QByteArray name;
    const int pieces = 1 + int(random() % 4);
    for (int i = 0; i < pieces; ++i)
        name += kPieces[random() % kPieces.size()];
    return name + ".mp3";
}

} // namespace

// The order of the names alone is the FileName column's, ties in the order the walk
// found them, whether the names are plain ASCII, other UTF-8 or not UTF-8 at all.
TEST(FoundFiles, SortByNameIsTheFileNameColumnsOrder) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const QString folders[] = {QStringLiteral("/music/"), QStringLiteral("/music/sub/")};
        FoundFiles files;
        QStringList paths;
        std::vector<QString> names;
        for (int i = 0; i < 400; ++i) {
            const QByteArray raw = randomName(random);
            const QString& folder = folders[(i / 7) % 2];
            files.add(folder, raw);
            names.push_back(decodePath(raw));
            paths.append(folder + names.back());
        }
        std::vector<QStringView> views(names.begin(), names.end());
        const std::vector<qsizetype> expected = textColumnOrder(views);

        files.sortByName();
        ASSERT_EQ(files.size(), qsizetype(expected.size()));
        for (qsizetype i = 0; i < files.size(); ++i) {
            EXPECT_EQ(files.name(i), names[size_t(expected[size_t(i)])]) << i;
            EXPECT_EQ(files.path(i), paths[expected[size_t(i)]]) << i;
        }
    }
}

// Paths are the folder as the walk gave it and the decoded name; a folder left and
// entered again keeps its files' paths apart from the folder in between.
TEST(FoundFiles, PathsJoinTheirFolderAndName) {
    FoundFiles files;
    const QString top = QStringLiteral("/m/");
    const QString sub = QStringLiteral("/m/a/");
    files.add(top, "1.mp3");
    files.add(sub, "2.mp3");
    files.add(top, "3\xff.mp3");
    EXPECT_EQ(files.size(), 3);
    EXPECT_EQ(files.path(0), QStringLiteral("/m/1.mp3"));
    EXPECT_EQ(files.path(1), QStringLiteral("/m/a/2.mp3"));
    EXPECT_EQ(files.path(2), QStringLiteral("/m/") + decodePath("3\xff.mp3"));
    EXPECT_EQ(encodePath(files.name(2)), QByteArray("3\xff.mp3"));
    files.sortByName();
    EXPECT_EQ(files.name(0), QStringLiteral("1.mp3"));
    EXPECT_EQ(files.path(2), QStringLiteral("/m/") + decodePath("3\xff.mp3"));
}
