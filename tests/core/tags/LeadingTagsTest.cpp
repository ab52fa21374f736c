// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/LeadingTags.h"

#include "Mp3Builder.h"
#include "core/io/FileBytes.h"

#include <gtest/gtest.h>

namespace {

// Checks how measureLeadingTags adds up the ID3v2 tags in front of the audio, and which bytes it
// asks for on the way. The table cases hand FileBytes a whole file, while the last test hands it
// only a head, first without and then with a callback that supplies the rest. withByte damages
// single header bytes of a sound tag.
QByteArray withByte(QByteArray bytes, int at, char value) {
    bytes[at] = value;
    return bytes;
}

TEST(LeadingTags, CountsEveryTagInFrontOfTheAudio) {
    const QByteArray audio = mp3::frames(2, mp3::FrameShape().header());
    const QByteArray v23 = mp3::emptyId3v2Tag(4086);
    struct Case {
        const char* what;
        QByteArray file;
        qint64 bytes;
        int tags;
    };
    // A tag takes 10 header bytes plus its declared size, so 4086 gives 4096; a version 4 footer
    // adds 10 more, so 100 gives 120. Setting byte 6 to 1 adds 1 << 21 to the size: 2097152 + 4086
    // + 10 = 2101248, reported without clipping to the file.
    const Case cases[] = {
        {"no tag", audio, 0, 0},
        {"one tag", v23 + audio, 4096, 1},
        {"version 4 with a footer", mp3::emptyId3v2Tag(100, 4, true) + audio, 120, 1},
        {"footer bit of a version 3 tag means nothing", withByte(v23, 5, 0x10) + audio, 4096, 1},
        {"two tags in a row", v23 + mp3::emptyId3v2Tag(90, 4) + audio, 4196, 2},
        {"a tag after audio is not leading", v23 + audio + v23, 4096, 1},
        {"size byte with the top bit set", withByte(v23, 8, char(0x80)) + audio, 0, 0},
        {"version 0xFF", withByte(v23, 3, char(0xFF)) + audio, 0, 0},
        {"revision 0xFF", withByte(v23, 4, char(0xFF)) + audio, 0, 0},
        {"header cut short", v23.left(7), 0, 0},
        {"tag claiming more than the file", withByte(v23, 6, 0x01) + audio, 2101248, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileBytes bytes(c.file.size(), c.file);
        const LeadingTags tags = measureLeadingTags(bytes);
        EXPECT_EQ(tags.bytes, c.bytes);
        EXPECT_EQ(tags.count, c.tags);
        // -1 means that no byte outside the held data was needed, even for the tag that claims
        // more than the file.
        EXPECT_EQ(bytes.missingFrom(), -1);
    }
}

TEST(LeadingTags, SaysWhereAShortHeadMustGoOn) {
    const QByteArray file = mp3::emptyId3v2Tag(4086) + mp3::emptyId3v2Tag(90) + "audio";
    // The 2000 bytes hold the first tag's header but not the second one's, which starts at 4096.
    FileBytes head(file.size(), file.left(2000));
    const LeadingTags partial = measureLeadingTags(head);
    EXPECT_EQ(partial.count, 1);
    EXPECT_EQ(head.missingFrom(), 4096);

    FileBytes more(file.size(), file.left(2000), 0,
                   [&file](qint64 pos, qint64 length) { return file.mid(pos, length); });
    const LeadingTags whole = measureLeadingTags(more);
    EXPECT_EQ(whole.bytes, 4196);
    EXPECT_EQ(whole.count, 2);
}

} // namespace
