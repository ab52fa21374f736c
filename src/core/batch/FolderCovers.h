// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/BatchFrame.h"

#include <QString>
#include <optional>

// Front covers kept as picture files beside the MP3 files of an album.

// The front cover picture in the folder: cover, folder or front with the extension jpg,
// jpeg or png, in any letter case (in that order of preference), else the largest JPEG or
// PNG file; none when there is no such file.
std::optional<QString> folderCoverFile(const QString& folder);

// Embeds into each file, as its front cover (type 3, replacing the one it has), the
// cover picture of its folder, read once per folder. A file whose folder has none, or
// whose picture is no JPEG or PNG image, is left alone and fails, saying so. With dryRun
// nothing is written and each file's plan names the picture.
BatchJob coverFromFolderJob(bool dryRun = false);

// Writes each folder's front cover, taken from the first of its files that has one, to
// cover.jpg beside them (cover.png for a PNG picture). An existing file of that name is
// never replaced; the files of such a folder are left as they are. A file without a front
// cover fails, unless its folder has its cover file already. The MP3 files do not change.
// Each file written is recorded in the undo journal, so that an undo removes it. With
// dryRun nothing is written and each file's plan names the file it would write.
BatchJob extractCoverJob(bool dryRun = false);

// Status names: "Tagged Picture from Folder", "Extracted Front Cover".
QString taggedFolderPictureText();
QString extractedCoverText();
