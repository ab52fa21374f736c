// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The texts the naming code sends to the user through INotifier.
inline const QString kMsgInvalidFormat = QStringLiteral("Invalid Format");
inline const QString kMsgNullSeparator = QStringLiteral("A Null(empty) Separator has been used");
inline const QString kMsgIllegalNameChars =
    QStringLiteral("a file or folder name can't contain any of the following \\/:*?<>|\"");
inline const QString kMsgIllegalRootChars =
    QStringLiteral("a file or folder name can't contain any of the following /:*?<>|\"");
inline const QString kMsgCustomFormatTagging = QStringLiteral("Error in custom format tagging");
inline const QString kMsgRenaming = QStringLiteral("Error in Renaming");
