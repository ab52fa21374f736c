// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The names a batch shows in its status line ("Status: Copied Tags 3 of 10 Files").
// They are display texts: a widget that reads "&" as a mnemonic must double it. They stay
// English, as the undo journal records them; operationText() (core/base/StatusText.h)
// translates one for showing.
namespace OperationName {

inline QString massTagged() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Mass Tagged"));
}
inline QString taggedLyrics() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Tagged Lyrics"));
}
inline QString taggedPicture() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Tagged Picture"));
}
inline QString removedAllTags() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Removed All Tags"));
}
inline QString removedAllLyrics() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Removed All Lyrics"));
}
inline QString removedAllPictures() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Removed All Pictures"));
}
inline QString removedPicture() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Removed Picture"));
}
inline QString removedNonId3Tags() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Removed All Non-ID3 Tags"));
}
inline QString cleanedId3v1Tags() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Cleaned ID3v1.1 Tags"));
}
inline QString copiedTags() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Copied Tags"));
}
inline QString synchronizedTags() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Synchronized Tags"));
}
inline QString correctedCase() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Corrected Case of Tags"));
}
inline QString cleanedFilename() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Cleaned Filename"));
}
inline QString createdDirectories() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Created Directories"));
}
inline QString repairedTextEncodings() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Repaired Text Encodings"));
}
inline QString reading() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Reading"));
}

// "Tagged using Filename & Directory Format" and its two single-format forms; the
// format commands choose by the boxes ticked. Both false is not a format command.
QString taggedUsingFormats(bool fileFormat, bool dirFormat);
QString renamedUsingFormats(bool fileFormat, bool dirFormat);

} // namespace OperationName
