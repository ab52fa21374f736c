// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ProgressLine.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

// Checks how progressLine fits a report into a given number of columns and how durationText writes
// seconds. report builds the input from a count and a total: 3 of 10 gives 30 percent, and a total
// of 0 gives 0 percent instead of a division by zero.
ProgressReport report(qsizetype done, qsizetype total, const char* operation) {
    const QString status = done == 0 && total == 0 ? QStringLiteral("Status:")
                                                   : QStringLiteral("Status: %1 %2 of %3 Files")
                                                         .arg(QLatin1String(operation))
                                                         .arg(done)
                                                         .arg(total);
    return ProgressReport{done, total, status, total ? int(done * 100 / total) : 0};
}

// What stays and what goes as the terminal narrows: the bar first, then the time left,
// then the operation's name is shortened, the count last of all.
TEST(ProgressLine, DropsTheBarThenTheTimeThenShortensTheName) {
    const ProgressReport third = report(3, 10, "Copied Tags");
    // The bar fills what the rest leaves of columns - 1. At 80 columns that is 29 cells, of which
    // 30 percent, 8.7, shows as 8; at 200 it stops at 40 cells. At 61 columns 10 cells are left
    // and the bar stays, at 60 it would have 9 and is dropped.
    const struct {
        int columns;
        ProgressReport report;
        std::optional<qint64> left;
        QString line;
    } cases[] = {
        {80, third, 75,
         "Status: Copied Tags 3 of 10 Files [########---------------------] 30% 1:15 left"},
        {200, third, 3725,
         "Status: Copied Tags 3 of 10 Files [############----------------------------] 30% "
         "1:02:05 left"},
        {200, third, std::nullopt,
         "Status: Copied Tags 3 of 10 Files [############----------------------------] 30%"},
        {61, third, 5, "Status: Copied Tags 3 of 10 Files [###-------] 30% 0:05 left"},
        {60, third, 5, "Status: Copied Tags 3 of 10 Files 30% 0:05 left"},
        {50, third, 5, "Status: Copied Tags 3 of 10 Files 30% 0:05 left"},
        {40, third, 5, "Status: Copied Tags 3 of 10 Files 30%"},
        {30, third, 5, "Status: ... 3 of 10 Files 30%"},
        {20, third, 5, "Status: Copi... 30%"},
        {8, third, 5, "Sta 30%"},
        {3, third, 5, "30"},
        {30, ProgressReport{0, 12, QStringLiteral("Status:"), 0}, std::nullopt,
         "Status: 0 of 12 Files 0%"},
        {60, ProgressReport{10, 10, QStringLiteral("Status: 10 Files"), 100}, std::nullopt,
         "Status: 10 Files [###################################] 100%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        const QString line = progressLine(c.report, c.columns, c.left);
        EXPECT_EQ(line.toStdString(), c.line.toStdString());
        // The line must be shorter than the width and not just equal to it, so the last column
        // stays free.
        EXPECT_LT(line.size(), c.columns);
    }
}

// Hours appear from 3600 seconds on, and only then do the minutes take two digits. A negative time
// reads as 0:00.
TEST(ProgressLine, DurationText) {
    EXPECT_EQ(durationText(0), QStringLiteral("0:00"));
    EXPECT_EQ(durationText(59), QStringLiteral("0:59"));
    EXPECT_EQ(durationText(61), QStringLiteral("1:01"));
    EXPECT_EQ(durationText(3599), QStringLiteral("59:59"));
    EXPECT_EQ(durationText(3600), QStringLiteral("1:00:00"));
    EXPECT_EQ(durationText(-4), QStringLiteral("0:00"));
}

} // namespace
