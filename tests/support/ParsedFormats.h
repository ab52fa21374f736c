// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/NamingOperations.h"
#include "core/naming/DirectoryFormat.h"
#include "core/naming/FilenameFormat.h"

#include <QString>

// A format text parsed as the naming engine receives it. A text that does not parse
// fails the test; what the parser would tell the user goes nowhere.
FilenameFormat parsedFileFormat(const QString& text);
DirectoryFormat parsedDirFormat(const QString& text);

// A rename from the ID3v2 tag by these formats; an empty one is not used.
RenameInput renameInput(const QString& fileFormat, const QString& dirFormat = {});
