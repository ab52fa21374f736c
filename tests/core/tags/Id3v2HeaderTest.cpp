// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/Id3v2Header.h"

#include <gtest/gtest.h>

namespace {

using Kind = Id3v2Extent::Kind;

struct HeaderCase {
    const char* name;
    QByteArray head;
    Kind kind;
    int major;
    // Length of the whole tag, header and footer included; 0, like major, when the kind is None or
    // Broken.
    qint64 length;
};

// The size bytes go in as given, so a row can hold an invalid size. The zero after the major
// version is the revision.
QByteArray header(char major, char flags, QByteArray size) {
    return QByteArray("ID3") + major + char(0) + flags + size;
}

TEST(Id3v2Header, LocatesTheTagByItsHeader) {
    // A size byte carries 7 bits: 00 00 02 01 is 2 * 128 + 1 = 257, and the header adds 10. A v2.4
    // footer adds 10 more: 10 + 16 + 10 = 36. Literals with zero bytes need their explicit length,
    // or they would end early.
    const HeaderCase cases[] = {
        {"empty", {}, Kind::None, 0, 0},
        {"audio", QByteArray("\xFF\xFB\x90\x64", 4), Kind::None, 0, 0},
        {"id3v1 only", "TAG", Kind::None, 0, 0},
        {"cut-off header", "ID3\x03", Kind::Broken, 0, 0},
        {"v2.3", header(3, 0, QByteArray("\x00\x00\x02\x01", 4)), Kind::Valid, 3, 10 + 257},
        {"v2.2", header(2, 0, QByteArray("\x00\x00\x00\x10", 4)), Kind::Valid, 2, 26},
        {"v2.4 with footer", header(4, 0x10, QByteArray("\x00\x00\x00\x10", 4)), Kind::Valid, 4,
         36},
        {"footer flag ignored before v2.4", header(3, 0x10, QByteArray("\x00\x00\x00\x10", 4)),
         Kind::Valid, 3, 26},
        {"largest size", header(4, 0, QByteArray("\x7F\x7F\x7F\x7F", 4)), Kind::Valid, 4,
         10 + (qint64(1) << 28) - 1},
        {"size byte with high bit", header(3, 0, QByteArray("\x00\x00\x80\x00", 4)), Kind::Broken,
         0, 0},
        {"unknown version 5", header(5, 0, QByteArray(4, '\0')), Kind::Broken, 0, 0},
        {"version 1", header(1, 0, QByteArray(4, '\0')), Kind::Broken, 0, 0},
        {"revision 0xFF", QByteArray("ID3\x03\xFF\x00\x00\x00\x00\x10", 10), Kind::Broken, 0, 0},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Id3v2Extent extent = locateId3v2Tag(c.head);
        EXPECT_EQ(extent.kind, c.kind);
        EXPECT_EQ(extent.majorVersion, c.major);
        EXPECT_EQ(extent.length, c.length);
    }
}

TEST(Id3v2Header, WrittenHeaderIsReadBack) {
    for (const int major : {3, 4}) {
        // These lengths include the header: 10 stores size 0, and the last one stores 28 set bits,
        // the most the field can hold.
        for (const qint64 length : {qint64(10), qint64(4096), qint64(10) + 0x0FFFFFFF}) {
            const Id3v2Extent extent = locateId3v2Tag(id3v2Header(major, length));
            EXPECT_EQ(extent.kind, Kind::Valid);
            EXPECT_EQ(extent.majorVersion, major);
            EXPECT_EQ(extent.length, length);
        }
    }
}

TEST(Id3v2Header, FramesEndStopsAtPaddingAndAtFramesThatDoNotFit) {
    // v2.4 sizes are syncsafe: 0x00000101 means 129 bytes, not 257.
    QByteArray tag = id3v2Header(4, 0) + "TIT2" + QByteArray("\x00\x00\x01\x01\x00\x00", 6) +
                     QByteArray(129, 'a');
    // The tag header takes 10 bytes, the frame header 10 and the body 129, so the frames end at
    // 149.
    EXPECT_EQ(id3v2FramesEnd(tag, 4), tag.size());
    EXPECT_EQ(id3v2FramesEnd(tag + QByteArray(20, '\0'), 4), tag.size());
    // Only 128 of the 129 body bytes are left, so the frame is not counted and the end falls back
    // to 10, right behind the tag header.
    EXPECT_EQ(id3v2FramesEnd(tag.chopped(1), 4), 10);
    EXPECT_EQ(id3v2FramesEnd(tag, 3), 10) << "read as v2.3 the frame claims 257 bytes";
}

} // namespace
