#include "core/io/FolderSync.h"

#include "core/io/IoFaults.h"
#include "core/io/PathCodec.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool syncUnsupported(int err) {
    return err == EINVAL || err == ENOTSUP || err == EOPNOTSUPP || err == EROFS;
}

int syncPath(const QString& path, int flags) {
    if (const int fault = ioFault(IoStep::FolderSync))
        return fault;
    int fd;
    do {
        fd = ::open(encodePath(path).constData(), flags | O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    const int result = ::fsync(fd) == 0 || syncUnsupported(errno) ? 0 : errno;
    ::close(fd);
    return result;
}

} // namespace

int syncFolder(const QString& folder) {
    return syncPath(folder.isEmpty() ? QStringLiteral(".") : folder, O_DIRECTORY);
}

int syncFile(const QString& path) {
    return syncPath(path, O_NOFOLLOW | O_NONBLOCK);
}

int syncFileSystemOf(const QString& path) {
    if (const int fault = ioFault(IoStep::FolderSync))
        return fault;
    const int fd = ::open(encodePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int result = ::syncfs(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}
