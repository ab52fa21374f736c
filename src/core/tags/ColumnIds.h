#pragma once

// The column indexes of the two file lists. Both lists share their first 22 columns; the
// ID3v2.x list adds "Lyrics" and "Picture" before "Status". Each enum ends in its count.

namespace Id3v1Column {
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
    Status,
    Count
};
}

namespace Id3v2Column {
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
    Lyrics,
    Picture,
    Status,
    Count
};
}

// Column index of the file name, the same in both lists; loads sort by it.
inline constexpr int kColFileName = Id3v1Column::FileName;
