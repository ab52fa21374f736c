// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/OuterBytes.h"

#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Audio whose frames all differ, so that it matches itself at one place only.
QByteArray distinctAudio(int frames) {
    QByteArray audio;
    for (int i = 0; i < frames; ++i) {
        QByteArray frame = fixtures::mpegFrame();
        frame[8] = char(i);
        frame[9] = char(i >> 8);
        audio += frame;
    }
    return audio;
}

// A write moves the audio; the batch finds it again with the bytes it holds in memory,
// and undo later with nothing but the journal's print of them. Both must agree, and
// audio changed at either end is not found.
TEST(OuterBytes, AudioIsFoundAgainWhereAWriteMovedIt) {
    const QByteArray audio = distinctAudio(40); // about 16 KB, more than both edges
    const QByteArray tag = mp3::id3v2(3, {mp3::textFrame("TIT2", QStringLiteral("Old"))});
    const QByteArray longTag =
        mp3::id3v2(3, {mp3::textFrame("TIT2", QStringLiteral("New")),
                       mp3::commentFrame(QString(), QString(3000, QLatin1Char('c')))});
    const QByteArray v1 = fixtures::id3v1Tag({.title = "Song"});
    QByteArray changedEnd = audio;
    changedEnd[changedEnd.size() - 1] ^= 1;
    QByteArray changedStart = audio;
    changedStart[10] ^= 1;

    struct Case {
        const char* name;
        QByteArray after;
        std::optional<OuterLayout> layout;
    };
    const Case cases[] = {
        {"unchanged", tag + audio + v1, OuterLayout{tag.size(), v1.size()}},
        {"lead grew", longTag + audio + v1, OuterLayout{longTag.size(), v1.size()}},
        {"tail removed", tag + audio, OuterLayout{tag.size(), 0}},
        {"lead removed", audio + v1, OuterLayout{0, v1.size()}},
        {"end of the audio changed", tag + changedEnd + v1, std::nullopt},
        {"start of the audio changed", longTag + changedStart + v1, std::nullopt},
    };
    fixtures::TempDir dir;
    const QString path = dir.file(QStringLiteral("a.mp3"));
    for (const Case& c : cases) {
        fixtures::writeFile(path, tag + audio + v1);
        const OuterBytes held = readOuterBytes(path);
        ASSERT_FALSE(held.audioEdges.isEmpty());
        const OuterBytes journaled = [&] {
            OuterBytes print = held;
            print.audioEdges.clear();
            return print;
        }();
        fixtures::writeFile(path, c.after);
        for (const OuterBytes* before : {&held, &journaled}) {
            const std::optional<OuterLayout> found = locateAudio(path, *before);
            ASSERT_EQ(found.has_value(), c.layout.has_value()) << c.name;
            if (found) {
                EXPECT_EQ(found->leadLength, c.layout->leadLength) << c.name;
                EXPECT_EQ(found->tailLength, c.layout->tailLength) << c.name;
            }
        }
    }
}

} // namespace
