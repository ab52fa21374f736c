// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"

#include "cli/CliHelp.h"

#include <gtest/gtest.h>

namespace {

// Checks how command-line arguments are sorted into options, values and paths. The tests share one
// option set that has a flag, an option that needs a value and one whose value may be left out.
// Each parse gets a freshly built parser, so nothing carries over from one argument list to
// another, and the outcome is then read back from that same object.
CliOptions renameOptions() {
    CliOptions options;
    options.addBatchOptions(kRecursiveOption | kSettingsOption)
        .add(QStringLiteral("format"), CliOptions::Kind::Value)
        .add(QStringLiteral("dry-run"), CliOptions::Kind::Flag)
        .add(QStringLiteral("lead-zero"), CliOptions::Kind::OptionalValue);
    return options;
}

TEST(CliOptions, ValuesFlagsAndPathsInAnyOrder) {
    CliOptions options = renameOptions();
    // "--" ends the options, which makes "--odd.mp3" a path in spite of its dashes. The bare
    // "--lead-zero" leaves the argument after it alone.
    ASSERT_TRUE(options.parse({"a.mp3", "--format", "<Title>", "-r", "--lead-zero",
                               "--settings=x.ini", "--", "--odd.mp3"}));
    EXPECT_EQ(options.value("format"), QStringLiteral("<Title>"));
    EXPECT_TRUE(options.isSet("recursive"));
    EXPECT_TRUE(options.isSet("lead-zero"));
    EXPECT_EQ(options.value("lead-zero"), QString());
    EXPECT_EQ(options.value("settings"), QStringLiteral("x.ini"));
    EXPECT_FALSE(options.isSet("dry-run"));
    EXPECT_EQ(options.paths(), QStringList({"a.mp3", "--odd.mp3"}));
}

TEST(CliOptions, OptionalValueOnlyAfterEquals) {
    CliOptions options = renameOptions();
    ASSERT_TRUE(options.parse({"--lead-zero=,00", "x.mp3"}));
    EXPECT_EQ(options.value("lead-zero"), QStringLiteral(",00"));
    EXPECT_EQ(options.paths(), QStringList({"x.mp3"}));
}

TEST(CliOptions, EmptyValueIsAValue) {
    CliOptions options = renameOptions();
    ASSERT_TRUE(options.parse({"--format", "", "x.mp3"}));
    // An empty QString equals a null one, so only isSet can tell an empty value from a missing
    // option.
    EXPECT_TRUE(options.isSet("format"));
    EXPECT_EQ(options.value("format"), QString());
}

TEST(CliOptions, UsageErrors) {
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{"--nope"}, "unknown option '--nope'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--format"}, "option '--format' needs a value"},
        {{"--dry-run=1"}, "option '--dry-run' takes no value"},
    };
    for (const auto& c : cases) {
        CliOptions options = renameOptions();
        EXPECT_FALSE(options.parse(c.args)) << c.error;
        EXPECT_EQ(options.error(), QString::fromUtf8(c.error));
    }
}

} // namespace
