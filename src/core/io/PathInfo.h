// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Questions about a path asked of the system with its exact bytes (see PathCodec), for
// the places that took them from Qt's file classes.

// The path made absolute against the working folder and cleaned of "." and "..".
QString absolutePathOf(const QString& path);

// Whether the path names a folder (or a link to one).
bool isDirectoryPath(const QString& path);

// Whether anything (a dangling link included) is at the path.
bool pathExists(const QString& path);

// Whether this user may create and remove entries in the folder.
bool isWritableFolder(const QString& folder);

// Creates the folder and any missing folders above it; false when one cannot be made.
bool makeFolderPath(const QString& folder);

// The names in a folder opened as `folderFd`, as the system gives them (dot entries
// left out); empty when it cannot be listed.
QList<QByteArray> folderEntryNames(int folderFd);

// The whole contents of a regular file; throws FileError when it cannot be read.
QByteArray readWholeFile(const QString& path);
