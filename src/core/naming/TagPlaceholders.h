// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The tag placeholders of name formats and the field each stands for. Lookups are exact
// and case-sensitive; the shortcuts "*0".."*7" are an editor aid and never reach here.
enum TagCode : int {
    kTagIgnore = 0,
    kTagArtist = 1,
    kTagTitle = 2,
    kTagAlbum = 3,
    kTagYear = 4,
    kTagComment = 5,
    kTagTrack = 6,
    kTagGenre = 7,
};

// The code of a placeholder such as "<Artist>", or -1 when it is not one of the eight.
int tagCode(const QString& placeholder);

// The placeholder text of a code ("<Ignore>" .. "<Genre>"); empty for any other code.
QString placeholderText(int code);

// The root of a directory format that means "the folder that holds the file".
inline const QString kCurrentFolder = QStringLiteral("<Current Folder>");
inline const QString kCurrentFolderRoot = QStringLiteral("<Current Folder>/");

// Characters a file or folder name may not hold; kept as on FAT and NTFS media so that
// names stay valid on the players' own file systems.
inline const QString kIllegalNameChars = QStringLiteral("\\/:*?<>|\"");
// Those of the fixed folder part of a directory format, where `/` separates folders.
inline const QString kIllegalRootChars = QStringLiteral(":*?<>|\"");
