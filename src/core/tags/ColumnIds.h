// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The column indexes of the two file lists. Each list's enum ends in its count.

// The first 22 columns, the same in both lists.
namespace SharedColumn {
enum : int {
    FileName,
    Title,
    Artist,
    Album,
    Year,
    Comment,
    Track,
    Genre,
    FilePath,
    TagInfo,
    FileSize,
    HeaderPosition,
    Length,
    MPEGVersion,
    Bitrate,
    Frequency,
    Mode,
    Frames,
    CRC,
    Copyright,
    Original,
    Emphasis,
    SharedCount
};
} // namespace SharedColumn

// The ID3v1.1 list: the shared columns, then "Status".
namespace Id3v1Column {
using namespace SharedColumn;
enum : int { Status = SharedCount, Count };
} // namespace Id3v1Column

// The ID3v2.x list: the shared columns, then "Lyrics", "Picture" and "Status".
namespace Id3v2Column {
using namespace SharedColumn;
enum : int { Lyrics = SharedCount, Picture, Status, Count };
} // namespace Id3v2Column

// Column index of the file name, the same in both lists; loads sort by it.
inline constexpr int kColFileName = SharedColumn::FileName;

static_assert(Id3v1Column::Count == 23 && Id3v2Column::Count == 25);
