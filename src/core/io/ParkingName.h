// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The temporary name under which a rename batch moves a file aside while another file
// takes its name: ".<name>.quorvel-rename-XXXXXX.mp3" in the same folder. It keeps the
// MP3 ending so that a file left under it by a crash is listed, and says its old name.

// The temporary name for `name` with the given six random letters, the name cut so
// that the whole fits 255 bytes.
QString parkingNameFor(const QString& name, const QString& random);

// The name the file had before it was moved aside; empty when `name` is no such name.
QString nameBeforeParking(const QString& name);

// The reason shown for a file found under such a name.
QString interruptedRenameText(const QString& nameBefore);
