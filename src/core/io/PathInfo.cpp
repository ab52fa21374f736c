#include "core/io/PathInfo.h"

#include "core/io/PathCodec.h"
#include "core/io/RawFile.h"

#include <QDir>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

QString absolutePathOf(const QString& path) {
    if (path.startsWith(u'/'))
        return QDir::cleanPath(path);
    char buffer[PATH_MAX];
    const QString cwd =
        ::getcwd(buffer, sizeof buffer) ? decodePath(QByteArray(buffer)) : QString();
    return QDir::cleanPath(cwd + u'/' + path);
}

bool isDirectoryPath(const QString& path) {
    struct stat st {};
    return ::stat(encodePath(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QByteArray readWholeFile(const QString& path) {
    const RawFile file(path, RawFile::Mode::Read);
    return file.readAt(0, file.size());
}
