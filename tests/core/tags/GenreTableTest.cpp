// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/GenreTable.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Spot checks pin single names to their numbers, since one name missing or added would shift all
// that follow.
TEST(GenreTable, HoldsTheNumberedNamesInTheirSpelling) {
    const QStringList& names = genreNames();
    ASSERT_EQ(names.size(), kGenreCount);
    // A set drops duplicates, so an equal size proves that each name occurs once. The way back
    // from name to number depends on that.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), kGenreCount);
    const struct {
        int number;
        const char* name;
    } spots[] = {
        {0, "Blues"},         {12, "Other"},     {17, "Rock"},
        {29, "Jazz+Funk"},    {40, "Alt. Rock"}, {62, "Pop/Funk"},
        {78, "Rock & Roll"},  {79, "Hard Rock"}, {80, "Folk"},
        {81, "Folk/Rock"},    {85, "Bebob"},     {123, "A Cappella"},
        {127, "Drum & Bass"}, {132, "BritPop"},  {136, "Christian Gangsta Rap"},
        {146, "JPop"},        {147, "Synthpop"},
    };
    for (const auto& s : spots)
        EXPECT_EQ(names.at(s.number), QString::fromLatin1(s.name)) << s.number;
}

TEST(GenreTable, NamesAndNumbersConvertBothWays) {
    for (int n = 0; n < kGenreCount; ++n)
        EXPECT_EQ(genreIndex(genreName(n)), n);

    // The lookup wants the exact spelling: another letter case, a trailing space or the bracketed
    // number gives -1.
    EXPECT_EQ(genreIndex(QStringLiteral("Rock")), 17);
    EXPECT_EQ(genreIndex(QStringLiteral("rock")), -1);
    EXPECT_EQ(genreIndex(QStringLiteral("Rock ")), -1);
    EXPECT_EQ(genreIndex(QStringLiteral("(17)")), -1);
    EXPECT_EQ(genreIndex(QString()), -1);

    // The last valid number is 147. Numbers outside the table, negative ones included, fall back
    // to Other, which is itself number 12.
    for (int n : {-1, 148, 200, 255, 100000})
        EXPECT_EQ(genreName(n), QStringLiteral("Other")) << n;
}

} // namespace
