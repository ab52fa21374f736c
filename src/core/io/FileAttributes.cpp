#include "core/io/FileAttributes.h"

#include "core/io/FileException.h"

#include <cerrno>
#include <sys/stat.h>

void ClearAttributes(const QString& path) {
    const QByteArray native = path.toUtf8();
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        throw CFileException::fromErrno(errno, path);
    if (st.st_mode & S_IWUSR)
        return;
    if (::chmod(native.constData(), (st.st_mode & 07777) | S_IWUSR) != 0)
        throw CFileException::fromErrno(errno, path);
}
