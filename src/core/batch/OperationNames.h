// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The names a batch shows in its status line ("Status: Copied Tags 3 of 10 Files").
// They are display texts: a widget that reads "&" as a mnemonic must double it.
namespace OperationName {

inline QString massTagged() {
    return QStringLiteral("Mass Tagged");
}
inline QString taggedLyrics() {
    return QStringLiteral("Tagged Lyrics");
}
inline QString taggedPicture() {
    return QStringLiteral("Tagged Picture");
}
inline QString removedAllTags() {
    return QStringLiteral("Removed All Tags");
}
inline QString removedAllLyrics() {
    return QStringLiteral("Removed All Lyrics");
}
inline QString removedAllPictures() {
    return QStringLiteral("Removed All Pictures");
}
inline QString removedPicture() {
    return QStringLiteral("Removed Picture");
}
inline QString removedNonId3Tags() {
    return QStringLiteral("Removed All Non-ID3 Tags");
}
inline QString cleanedId3v1Tags() {
    return QStringLiteral("Cleaned ID3v1.1 Tags");
}
inline QString copiedTags() {
    return QStringLiteral("Copied Tags");
}
inline QString synchronizedTags() {
    return QStringLiteral("Synchronized Tags");
}
inline QString correctedCase() {
    return QStringLiteral("Corrected Case of Tags");
}
inline QString cleanedFilename() {
    return QStringLiteral("Cleaned Filename");
}
inline QString createdDirectories() {
    return QStringLiteral("Created Directories");
}
inline QString repairedTextEncodings() {
    return QStringLiteral("Repaired Text Encodings");
}
inline QString reading() {
    return QStringLiteral("Reading");
}

// "Tagged using Filename & Directory Format" and its two single-format forms; the
// format commands choose by the boxes ticked. Both false is not a format command.
QString taggedUsingFormats(bool fileFormat, bool dirFormat);
QString renamedUsingFormats(bool fileFormat, bool dirFormat);

} // namespace OperationName
