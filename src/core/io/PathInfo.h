#pragma once

#include <QByteArray>
#include <QString>

// Questions about a path asked of the system with its exact bytes (see PathCodec), for
// the places that took them from Qt's file classes.

// The path made absolute against the working folder and cleaned of "." and "..".
QString absolutePathOf(const QString& path);

// Whether the path names a folder (or a link to one).
bool isDirectoryPath(const QString& path);

// The whole contents of a regular file; throws FileError when it cannot be read.
QByteArray readWholeFile(const QString& path);
