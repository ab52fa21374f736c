#pragma once

#include <QString>

// Before a write: gives the owner write permission when it is missing; nothing else
// about the file's permissions changes. Throws FileError when the file cannot be
// examined or changed, or is not a regular file (then nothing is changed).
void clearAttributes(const QString& path);
