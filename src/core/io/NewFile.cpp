/*
 * Puts new bytes at a path without ever showing a half-written file there. The bytes are written
 * and synced under a side name first, and the step that makes them visible is a hard link, which
 * refuses a taken name where a rename would replace it. TempFile owns the descriptor and the side
 * name on every way out, success included, because the link gives the file a second name and the
 * side one must still go.
 */
#include "core/io/NewFile.h"

#include "core/base/FileError.h"
#include "core/io/PathCodec.h"
#include "core/io/SideFileName.h"

#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary file, removed unless it was linked.
struct TempFile {
    QByteArray path;
    int fd = -1;
    ~TempFile() {
        if (fd >= 0)
            ::close(fd);
        if (!path.isEmpty())
            ::unlink(path.constData());
    }
};

// errno is read here, before the throw unwinds into TempFile's close and unlink, which may change
// it.
[[noreturn]] void fail(const QString& path) {
    throw FileError::fromErrno(errno, path);
}

} // namespace

bool createNewFile(const QString& path, const QByteArray& contents) {
    const QByteArray target = encodePath(path);
    if (::access(target.constData(), F_OK) == 0 || errno != ENOENT)
        return false;
    TempFile temp;
    QByteArray name = sideFileTemplate(path, ".quorvel-tmp-");
    temp.fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (temp.fd < 0)
        fail(path);
    // Set only after mkostemp has made the file, so that a failed creation leaves the destructor
    // nothing to unlink.
    temp.path = name;
    for (qsizetype done = 0; done < contents.size();) {
        const ssize_t put =
            ::write(temp.fd, contents.constData() + done, size_t(contents.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            fail(path);
        done += put;
    }
    // Readable by all, as a picture saved by any other program (mkostemp gives 0600).
    if (::fchmod(temp.fd, 0644) != 0 || ::fsync(temp.fd) != 0)
        fail(path);
    if (::link(temp.path.constData(), target.constData()) != 0) {
        // The name was taken after the check above, or by a dangling link, which access follows
        // and reports as ENOENT.
        if (errno == EEXIST)
            return false;
        fail(path);
    }
    const QByteArray folder = encodePath(QFileInfo(path).absolutePath());
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The file already has its name, so a folder that cannot be opened or synced does not turn the
    // result into a failure.
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}
