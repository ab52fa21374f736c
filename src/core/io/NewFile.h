#pragma once

#include <QByteArray>
#include <QString>

// Creates a file that is not there yet with these contents, whole or not at all: the
// bytes go to a temporary file ".<name>.quorvel-tmp-XXXXXX" beside it, are flushed to disk
// and linked under the name, which fails when anything has taken the name meanwhile; the
// folder is then synced. Returns false, writing nothing, when something is at the path
// already. Other failures throw FileError and leave nothing behind.
bool createNewFile(const QString& path, const QByteArray& contents);
