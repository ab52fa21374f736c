// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/OperationNames.h"

static QString usingFormats(const char* verb, bool fileFormat, bool dirFormat) {
    const QString which = fileFormat && dirFormat ? QStringLiteral("Filename & Directory")
                          : fileFormat            ? QStringLiteral("Filename")
                                                  : QStringLiteral("Directory");
    return QStringLiteral("%1 using %2 Format").arg(QLatin1String(verb), which);
}

QString OperationName::taggedUsingFormats(bool fileFormat, bool dirFormat) {
    return usingFormats("Tagged", fileFormat, dirFormat);
}

QString OperationName::renamedUsingFormats(bool fileFormat, bool dirFormat) {
    return usingFormats("Renamed", fileFormat, dirFormat);
}
