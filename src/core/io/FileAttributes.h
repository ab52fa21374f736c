#pragma once

#include <QString>
#include <sys/stat.h>

// Before a write: gives the owner write permission when it is missing; nothing else
// about the file's permissions changes. Throws FileError when the file cannot be
// examined or changed, or is not a regular file (then nothing is changed).
void clearAttributes(const QString& path);
// The same for the file open as `fd`, whose status the caller has.
void clearAttributes(int fd, const struct stat& status, const QString& path);
