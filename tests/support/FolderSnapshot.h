// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Every file and folder under a root: a file's relative path maps to its bytes, a folder's
// (ending in "/") to nothing. Two snapshots are equal when names and contents are.
using FolderSnapshot = QMap<QString, QByteArray>;
FolderSnapshot snapshotFolder(const QString& root);

// Writes `count` small MP3 files into the folder, "NN Title.mp3", in four shapes taking
// turns: an ID3v2 tag without padding (a write grows it), one with room to spare (a write
// fits), the former with an ID3v1.1 tag behind the audio, and a file with junk in front
// of the audio and an APE tag behind it, named "NN title N.MP3". Each has its own title and
// artist.
void writeUndoFolder(const QString& folder, int count);
