/*
 * Makes "Lyrics" into "Lyrics is not available yet."
 */
#include "gui/commands/CommandFamily.h"

QString notAvailableText(const QString& what) {
    return what + QStringLiteral(" is not available yet.");
}
