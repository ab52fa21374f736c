// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadFloor.h"

#include <QDirIterator>
#include <QFile>
#include <fcntl.h>
#include <unistd.h>

namespace loadfloor {

// Lists the MP3 files of a folder tree first, with each path encoded to the bytes open() takes, so
// that the reading pass that follows spends no time walking folders. The pass skips files that
// cannot be opened.
std::vector<QByteArray> mp3Paths(const QString& folder) {
    std::vector<QByteArray> paths;
    QDirIterator it(folder, {QStringLiteral("*.mp3")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.push_back(QFile::encodeName(it.next()));
    return paths;
}

qint64 floorPass(const std::vector<QByteArray>& paths) {
    static char head[64 * 1024];
    static char tail[256];
    qint64 bytes = 0;
    for (const QByteArray& path : paths) {
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        const off_t size = ::lseek(fd, 0, SEEK_END);
        bytes += ::pread(fd, head, sizeof head, 0);
        // Under 64 KiB the head already holds the whole file, and its last 256 bytes count twice.
        if (size > off_t(sizeof tail))
            bytes += ::pread(fd, tail, sizeof tail, size - off_t(sizeof tail));
        ::close(fd);
    }
    return bytes;
}

} // namespace loadfloor
