// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/mpeg/MpegRecord.h"
#include "core/tags/TrackRecords.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

// The thirteen texts of an MPEG record in the order of its fields, to compare as one.
inline std::vector<QString> mpegTexts(const MpegRecord& r) {
    return {r.fileSize, r.headerPosition, r.length, r.mpegVersion, r.bitrate,
            r.frames,   r.frequency,      r.mode,   r.crc,         r.copyright,
            r.original, r.emphasis,       r.invalid};
}

// Expects two tag records of one kind (Id3v1Record, Id3v2Record) to hold the same texts
// and flags, naming each field that differs; the file link is not compared.
template <typename Record> void expectSameTags(const Record& actual, const Record& expected) {
    EXPECT_EQ(actual.title, expected.title);
    EXPECT_EQ(actual.artist, expected.artist);
    EXPECT_EQ(actual.album, expected.album);
    EXPECT_EQ(actual.year, expected.year);
    EXPECT_EQ(actual.comment, expected.comment);
    EXPECT_EQ(actual.track, expected.track);
    EXPECT_EQ(actual.genre, expected.genre);
    if constexpr (requires { actual.noLyrics; }) {
        EXPECT_EQ(actual.noLyrics, expected.noLyrics);
        EXPECT_EQ(actual.noPicture, expected.noPicture);
    }
    EXPECT_EQ(actual.noTag, expected.noTag);
}
