#pragma once

#include <QString>
#include <QtGlobal>

// The per-file records. A tag record links to its file's path, MPEG texts and error
// entry through one element index into the store's parallel arrays (the three links
// always name the same index), so a link can never dangle: it is checked on every use.

struct structFilePathData {
    QString strFileName; // name with extension, no folder
    QString strFilePath; // full path
};

struct structszMpgHeader {
    QString strFileSize;
    QString strHeaderPosition;
    QString strLength;
    QString strMPEGVersion;
    QString strBitrate;
    QString strFrames;
    QString strFrequency;
    QString strMode;
    QString strCRC;
    QString strCopyright;
    QString strOriginal;
    QString strEmphasis;
    QString strInvalid;
};

// Index of the file's elements in the store; -1 while unlinked.
using FileLink = qsizetype;
inline constexpr FileLink kNoLink = -1;

struct structID3v11 {
    QString strTitle;
    QString strArtist;
    QString strAlbum;
    QString strYear;
    QString strComment;
    QString strTrack;
    QString strGenre;
    qint32 bNoTag = 0;
    FileLink nFile = kNoLink;
};

struct structID3v2x {
    QString strTitle;
    QString strArtist;
    QString strAlbum;
    QString strYear;
    QString strComment;
    QString strTrack;
    QString strGenre;
    qint32 bNoLyrics = 0;
    qint32 bNoPicture = 0;
    qint32 bNoV2Tag = 0;
    FileLink nFile = kNoLink;
};

// The ID3v2 record of a file whose tag could not be read: empty texts, all flags set.
structID3v2x unreadableID3v2Record();
