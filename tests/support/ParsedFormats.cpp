// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ParsedFormats.h"

#include "core/naming/DirectoryFormatParser.h"
#include "core/naming/FilenameFormatParser.h"

#include <gtest/gtest.h>

// Runs format texts through the naming parsers and puts the results into a rename request. A parse
// that returns 0 fails the test without stopping it, so whatever the parser holds by then is still
// returned.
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

RenameInput renameInput(const QString& fileFormat, const QString& dirFormat) {
    RenameInput input;
    input.side = TagSide::Id3v2;
    // An empty text never reaches a parser, where it might fail the test; its format keeps the
    // default value.
    input.useFileFormat = !fileFormat.isEmpty();
    input.useDirFormat = !dirFormat.isEmpty();
    if (input.useFileFormat)
        input.fileFormat = parsedFileFormat(fileFormat);
    if (input.useDirFormat)
        input.dirFormat = parsedDirFormat(dirFormat);
    return input;
}
