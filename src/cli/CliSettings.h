// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/naming/DirectoryFormat.h"
#include "core/naming/Notifier.h"
#include "core/settings/Settings.h"
#include "core/tags/TagField.h"
#include "core/text/CaseWordLists.h"

#include <QList>
#include <QString>

// The values of the settings file that the commands start from: the chosen formats and
// their boxes, the case word lists, the rename options and the fields copied.
struct CliSettings {
    FilenameFormat fileFormat;
    DirectoryFormat dirFormat;
    bool useFileFormat = false; // "Use Filename Format" ticked
    bool useDirFormat = false;  // "Use Directory Format" ticked
    CaseWordLists caseLists;
    RenameOptions renameOptions;
    TagFieldSet copyFields = TagFieldSet::all();
    QString v1CodePage; // as stored ("v1codepage")
};

// Reads the settings file at `path`, or the user's own when `path` is empty; a missing
// file gives the defaults. Stored formats that do not parse fall back to the defaults
// after the parser's messages.
CliSettings loadCliSettings(const QString& path, INotifier& notifier);

// Only the ID3v1 code page of the same file ("v1codepage"; windows-1252 when missing),
// for the commands that take nothing else from it.
QString storedV1CodePage(const QString& path);

// Only the reads a load keeps in flight ("nReadsInFlight"; 0, the loader's default, when missing).
int storedReadsInFlight(const QString& path);
