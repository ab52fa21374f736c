// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lookup/TrackMatching.h"

#include "core/lookup/ReleaseJson.h"
#include "support/ReleaseFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace lookupfixtures;

using Places = QList<std::optional<TrackPlace>>;

TrackPlace at(qsizetype medium, qsizetype track) {
    return TrackPlace{medium, track};
}

struct MatchCase {
    const char* name;
    int discs;
    QList<MatchFile> files;
    MatchMethod method;
    Places places;
};

class TrackMatchingTable : public ::testing::TestWithParam<MatchCase> {};

TEST_P(TrackMatchingTable, MatchesFilesToTracks) {
    const MatchCase& c = GetParam();
    const Release release = parseReleaseJson(releaseJson(c.discs), kReleaseId);
    const TrackMatch match = matchTracks(c.files, release);
    EXPECT_EQ(match.method, c.method);
    EXPECT_EQ(match.places, c.places);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrackMatchingTable,
    ::testing::Values(
        // Numbers win over titles that say otherwise, in any file order.
        MatchCase{"Numbers",
                  1,
                  {{"Long Way Home", "2/3", "", -1}, {"x", "1", "", -1}, {"y", "03", "", -1}},
                  MatchMethod::Numbers,
                  {at(0, 1), at(0, 0), at(0, 2)}},
        MatchCase{"SeveralDiscs",
                  2,
                  {{"", "2", "2/2", -1}, {"", "2", "1/2", -1}, {"", "1", "2", -1}},
                  MatchMethod::Numbers,
                  {at(1, 1), at(0, 1), at(1, 0)}},
        // A number the release does not have leaves its file alone.
        MatchCase{"NumberLeftOver",
                  1,
                  {{"", "1", "", -1}, {"", "7", "", -1}},
                  MatchMethod::Numbers,
                  {at(0, 0), std::nullopt}},
        // Without disc numbers the track numbers of two discs say nothing: titles decide.
        MatchCase{"DiscsWithoutDiscNumbers",
                  2,
                  {{"thaw", "2", "", -1}, {"Northern Lights", "1", "", -1}},
                  MatchMethod::Titles,
                  {at(1, 1), at(0, 0)}},
        // Two files of one number: neither number is trusted.
        MatchCase{"SameNumberTwice",
                  1,
                  {{"Ice harbour", "1", "", -1}, {"Long way home!", "1", "", -1}},
                  MatchMethod::Titles,
                  {at(0, 1), at(0, 2)}},
        // A title like no track's stays alone; two files of one title get one track.
        MatchCase{
            "TitlesNeverTwice",
            1,
            {{"Ice Harbour", "", "", 241}, {"Ice Harbor", "", "", 100}, {"Tango", "", "", -1}},
            MatchMethod::Titles,
            {at(0, 1), std::nullopt, std::nullopt}},
        // The play time picks between alike titles.
        MatchCase{"LengthDecides",
                  2,
                  {{"Thaw", "", "", 150}, {"Thaw", "", "", 160}},
                  MatchMethod::Titles,
                  {std::nullopt, at(1, 1)}},
        MatchCase{"Order",
                  1,
                  {{"", "", "", -1}, {"", "", "", -1}, {"", "", "", -1}},
                  MatchMethod::Order,
                  {at(0, 0), at(0, 1), at(0, 2)}},
        // Order is no guess when the counts differ.
        MatchCase{"NothingToGoBy",
                  1,
                  {{"", "", "", -1}, {"", "", "", -1}},
                  MatchMethod::None,
                  {std::nullopt, std::nullopt}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrackMatching, ComparesTitlesAndReadsPlayTimes) {
    EXPECT_DOUBLE_EQ(titleSimilarity("Ice Harbour", "ice-harbour!"), 1.0);
    EXPECT_DOUBLE_EQ(titleSimilarity("Café", "Cafe"), 1.0);
    EXPECT_LT(titleSimilarity("Ice Harbour", "Long Way Home"), 0.6);
    EXPECT_EQ(playTimeSeconds("03:25"), 205);
    EXPECT_EQ(playTimeSeconds("01:02:03"), 3723);
    EXPECT_EQ(playTimeSeconds("0 bytes"), -1);
}

} // namespace
