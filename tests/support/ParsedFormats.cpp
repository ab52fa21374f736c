/*
 * Parses a format text with a notifier that stays silent and returns the parser's result. A zero
 * from parse() is recorded as a test failure, but EXPECT_NE does not stop the function, so the
 * caller still receives whatever m_parsed holds then.
 */
#include "support/ParsedFormats.h"

#include "core/naming/DirectoryFormatParser.h"
#include "core/naming/FilenameFormatParser.h"

#include <gtest/gtest.h>

FilenameFormat parsedFileFormat(const QString& text) {
    SilentNotifier silent;
    FilenameFormatParser parser(text, silent);
    EXPECT_NE(parser.parse(), 0) << text.toStdString();
    return parser.m_parsed;
}

DirectoryFormat parsedDirFormat(const QString& text) {
    SilentNotifier silent;
    DirectoryFormatParser parser(text, silent);
    EXPECT_NE(parser.parse(), 0) << text.toStdString();
    return parser.m_parsed;
}
