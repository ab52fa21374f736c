// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/LeadingNumber.h"

#include <QList>
#include <QString>
#include <climits>
#include <gtest/gtest.h>
#include <limits>
#include <utility>

namespace {

// Checks that a number is read from the start of a text, after white space and an optional sign,
// up to the first character that is no digit; without digits the result is 0.
TEST(LeadingNumber, ReadsTheNumberAtTheStartAndSaturates) {
    const QList<std::pair<QString, qint64>> cases = {
        {"42", 42},
        {"  7 kbps", 7},
        {"\t-3", -3},
        {"+12", 12},
        {"abc", 0},
        {"", 0},
        {"12a3", 12},
        {"3/12", 3},
        {"4096 bytes", 4096},
        {"99999999999999999999999", std::numeric_limits<qint64>::max()},
        {"-99999999999999999999999", -std::numeric_limits<qint64>::max()},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(leadingNumber(text), value) << text.toStdString();
        // The lower bound is -INT_MAX, not INT_MIN, so both limits have the same size.
        EXPECT_EQ(leadingInt(text), std::clamp<qint64>(value, -INT_MAX, INT_MAX))
            << text.toStdString();
    }
}

} // namespace
