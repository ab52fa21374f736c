// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/mpeg/MpegTexts.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(MpegTexts, ByteCountsAreGroupedByThousands) {
    // The negative rows guard the sign: a comma must not follow it directly, as in "-,123". The
    // largest value needs six separators.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 bytes"},
        {999, "999 bytes"},
        {1000, "1,000 bytes"},
        {1234567, "1,234,567 bytes"},
        {3363450, "3,363,450 bytes"},
        {3221225472LL, "3,221,225,472 bytes"},
        {-123, "-123 bytes"},
        {-1234, "-1,234 bytes"},
        {std::numeric_limits<qint64>::max(), "9,223,372,036,854,775,807 bytes"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(groupedByteCountText(bytes), QString::fromLatin1(text)) << bytes;
}

TEST(MpegTexts, PlayTimeShowsHoursOnlyFromOneHourOn) {
    // 3599 and 3600 stand on either side of the change to three parts, and 3725 is 1 * 3600 + 2 *
    // 60 + 5. Hours are padded to two digits but may take more, as 360000 seconds show.
    const std::pair<qint64, const char*> cases[] = {
        {0, "00:00"},       {59, "00:59"},      {208, "03:28"},        {3599, "59:59"},
        {3600, "01:00:00"}, {3725, "01:02:05"}, {360000, "100:00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(playTimeText(seconds), QString::fromLatin1(text)) << seconds;
}

} // namespace
