// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/Id3v2Texts.h"

#include <gtest/gtest.h>

namespace {

struct GenreCase {
    const char* stored;
    const char* shown;
};

// Genre codes, alone or in parentheses before a name, become the genres' names; anything
// not quite a code stays as it is.
TEST(Id3v2Texts, GenreCodesBecomeNames) {
    const GenreCase cases[] = {
        {"Rock", "Rock"},
        {"17", "Rock"},
        {"(17)", "Rock"},
        {"(17)Rock", "Rock"},
        {"(17)(18)Rock", "Rock / Techno"},
        {"(17)(RX)", "Rock / Remix"},
        {"(CR)Live", "Cover / Live"},
        {"RX", "Remix"},
        {"(300)", "300"},
        {"(RX17)", "(RX17)"},
        {"(17RX)", "(17RX)"},
        {"()", "()"},
        {"(17", "(17"},
        {"( 17)", "( 17)"},
        {"RXY", "RXY"},
        {"12RX", "12RX"},
        {"17\n", "Rock"},
        {"99999999999", "99999999999"},
        {"(99999999999)", "99999999999"},
        {"RX\n", "RX\n"},
        {"", ""},
    };
    for (const GenreCase& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(id3v2GenreText({QString::fromUtf8(c.stored)}), QString::fromUtf8(c.shown));
    }
    EXPECT_EQ(
        id3v2GenreText({QStringLiteral("(17)"), QStringLiteral("Rock"), QStringLiteral("Jazz")}),
        QStringLiteral("Rock / Jazz"));
}

} // namespace
