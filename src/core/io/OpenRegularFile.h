// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <sys/stat.h>

// Opens the regular file that `native` (the encoded `path`) names with `flags` and reads
// its status. A write of that file still pending in the thread's write group is committed
// first, and the path opened again, so the file opened is the one the user sees. A
// folder, FIFO or device carrying the name is refused as access denied; every failure
// throws a FileError naming `path`. The caller closes the descriptor.
int openRegularFile(const QByteArray& native, const QString& path, int flags, struct stat& status);
