// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/OperationNames.h"

// Both functions turn two flags into a fixed English name, testing the pair first, then the file
// format alone, and leaving the directory name for what remains, which includes both flags being
// false.
QString OperationName::taggedUsingFormats(bool fileFormat, bool dirFormat) {
    if (fileFormat && dirFormat)
        return QStringLiteral(
            QT_TRANSLATE_NOOP("OperationName", "Tagged using Filename & Directory Format"));
    if (fileFormat)
        return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Tagged using Filename Format"));
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Tagged using Directory Format"));
}

QString OperationName::renamedUsingFormats(bool fileFormat, bool dirFormat) {
    // This test must stay ahead of the next one, which would otherwise catch the pair too.
    if (fileFormat && dirFormat)
        return QStringLiteral(
            QT_TRANSLATE_NOOP("OperationName", "Renamed using Filename & Directory Format"));
    if (fileFormat)
        return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Renamed using Filename Format"));
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Renamed using Directory Format"));
}
