// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Names of the files a write keeps beside the file it changes, ".<name><mark>XXXXXX" in the
// same folder (the X's for mkostemp), so that a user who finds one after a crash can tell
// what it belongs to and what it is. A long name is cut at a character boundary so the
// whole stays within the 255 bytes a name may have.
QByteArray sideFileTemplate(const QString& target, const char* mark);

// Whether a folder entry's name is such a file with this mark.
bool isSideFileName(const QByteArray& name, const char* mark);
