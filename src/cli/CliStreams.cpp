// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliStreams.h"

#include <sys/stat.h>

// Compares device and inode numbers, so descriptors joined by 2>&1 match. A stream without a
// descriptor, or a failed fstat, counts as different.
bool sameOutput(FILE* a, FILE* b) {
    if (a == b)
        return true;
    const int fa = ::fileno(a);
    const int fb = ::fileno(b);
    struct stat sa {};
    struct stat sb {};
    return fa >= 0 && fb >= 0 && ::fstat(fa, &sa) == 0 && ::fstat(fb, &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
