// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/PreserveTimes.h"

#include "core/base/FileError.h"
#include "core/io/PathCodec.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

// Takes the modification time on construction and writes it back through putBack(), which
// restore() and the destructor share.
PreserveTimes::PreserveTimes(const QString& path, bool enabled) : m_path(path), m_enabled(enabled) {
    struct stat st {};
    if (::stat(encodePath(path).constData(), &st) != 0)
        throw FileError::fromErrno(errno, path);
    m_seconds = st.st_mtim.tv_sec;
    m_nanoseconds = st.st_mtim.tv_nsec;
}

PreserveTimes::~PreserveTimes() {
    if (m_enabled && !m_done)
        (void)putBack();
}

int PreserveTimes::putBack() const {
    struct timespec times[2] = {};
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(m_seconds);
    times[1].tv_nsec = long(m_nanoseconds);
    // The error is returned and not thrown, so that the destructor can drop it.
    return ::utimensat(AT_FDCWD, encodePath(m_path).constData(), times, 0) == 0 ? 0 : errno;
}

void PreserveTimes::restore() {
    if (!m_enabled || m_done)
        return;
    // Set before the attempt, so that after a failure the destructor does not try a second time.
    m_done = true;
    if (const int err = putBack())
        throw FileError::fromErrno(err, m_path);
}
