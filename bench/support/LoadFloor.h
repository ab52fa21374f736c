// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The floor a load is measured against: what any reader of the files must do at least.
namespace loadfloor {

// The MP3 files of a folder and its subfolders, as paths on disk.
std::vector<QByteArray> mp3Paths(const QString& folder);

// Opens each file, reads its first 64 KiB and last 256 bytes and closes it, on this
// thread; returns the bytes read.
qint64 floorPass(const std::vector<QByteArray>& paths);

} // namespace loadfloor
