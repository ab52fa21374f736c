// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The texts the naming code sends to the user through INotifier.
inline QString invalidFormatMessage() {
    // The context and the English text together form the lookup key, so changing either one loses
    // the existing translations. The lookup runs on each call and follows the translators
    // installed at that time.
    return QCoreApplication::translate("NamingMessages", "Invalid Format");
}
inline QString nullSeparatorMessage() {
    return QCoreApplication::translate("NamingMessages", "A Null(empty) Separator has been used");
}
inline QString illegalNameCharsMessage() {
    return QCoreApplication::translate(
        "NamingMessages", "a file or folder name can't contain any of the following \\/:*?<>|\"");
}
// Unlike illegalNameCharsMessage, this list leaves out the backslash, which makes it a translation
// entry of its own.
inline QString illegalRootCharsMessage() {
    return QCoreApplication::translate(
        "NamingMessages", "a file or folder name can't contain any of the following /:*?<>|\"");
}
inline QString customFormatTaggingMessage() {
    return QCoreApplication::translate("NamingMessages", "Error in custom format tagging");
}
inline QString renamingMessage() {
    return QCoreApplication::translate("NamingMessages", "Error in Renaming");
}
