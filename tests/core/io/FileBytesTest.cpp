// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/FileBytes.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The letters a to z repeat, so no byte is zero and a zero found in a result can only be filler.
QByteArray numbered(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

struct Reads {
    QByteArray file;
    std::vector<std::pair<qint64, qint64>> calls;
    // The returned function keeps a pointer to this object, so the Reads must outlive the
    // FileBytes that uses it; the test declares it first for that reason.
    FileBytes::Reader reader() {
        return [this](qint64 pos, qint64 length) {
            calls.emplace_back(pos, length);
            return file.mid(pos, length);
        };
    }
};

TEST(FileBytes, ReadsFurtherBlocksUpToTheFileEndOnly) {
    Reads reads{numbered(100), {}};
    // A file of 100 bytes of which the first 10 are held, with further blocks read 16 bytes at a
    // time.
    FileBytes bytes(100, reads.file.left(10), 0, reads.reader(), 16);

    EXPECT_EQ(bytes.from(2, 4), reads.file.mid(2, 8)); // the held block, to its end
    EXPECT_TRUE(reads.calls.empty());

    // Bytes 8 to 11 run past the held block, which ends at 10, so a new block of 16 is read from
    // position 8 and returned whole, though only 4 bytes were asked for.
    EXPECT_EQ(bytes.from(8, 4), reads.file.mid(8, 16));
    EXPECT_EQ(bytes.from(90, 40), reads.file.mid(90)); // the last bytes, nothing past them
    EXPECT_EQ(reads.calls, (std::vector<std::pair<qint64, qint64>>{{8, 16}, {90, 10}}));
    EXPECT_TRUE(bytes.from(100, 1).isEmpty());
    EXPECT_TRUE(bytes.from(-1, 1).isEmpty());
    EXPECT_EQ(bytes.missingFrom(), -1);
}

TEST(FileBytes, BytesThatCannotBeHadReadAsZeroAndAreNoted) {
    const QByteArray file = numbered(100);
    struct Case {
        const char* what;
        QByteArray block;
        qint64 blockPos;
        FileBytes::Reader reader;
        qint64 pos;
        qint64 missingFrom;
    };
    // Whatever length is asked for, two bytes at most come back, as if the file now ended there.
    const FileBytes::Reader shrunk = [&file](qint64 pos, qint64) { return file.mid(pos, 2); };
    // The second case asks for bytes 46 to 49, just before the held block at 50, so nothing is had
    // and 46 is noted. In the third, the reader gives bytes 20 and 21, so 22 is the first one
    // missing.
    const Case cases[] = {
        {"head without reader", file.left(50), 0, {}, 48, 50},
        {"tail without reader", file.right(50), 50, {}, 46, 46},
        {"file shrank under the reader", file.left(10), 0, shrunk, 20, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileBytes bytes(100, c.block, c.blockPos, c.reader);
        // Filled with a letter so that the zeros checked below must have been written by copy().
        char out[4] = {'x', 'x', 'x', 'x'};
        const qint64 got = bytes.copy(c.pos, 4, out);
        for (qint64 i = 0; i < 4; ++i)
            EXPECT_EQ(out[i], i < got ? file[c.pos + i] : '\0') << i;
        EXPECT_LT(got, 4);
        EXPECT_EQ(bytes.missingFrom(), c.missingFrom);
    }
}

TEST(FileBytes, BytesPastTheEndAreZeroButNotMissing) {
    const QByteArray file = numbered(10);
    FileBytes bytes(10, file);
    char out[4];
    // Bytes 8 and 9 exist and are counted; the other two places are zeroed. Since the file's
    // stated size is 10, they do not count as missing.
    EXPECT_EQ(bytes.copy(8, 4, out), 2);
    EXPECT_EQ(QByteArray(out, 4), file.right(2) + QByteArray(2, '\0'));
    EXPECT_EQ(bytes.missingFrom(), -1);
}

} // namespace
