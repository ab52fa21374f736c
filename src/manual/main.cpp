/*
 * Writes the three generated texts into the folder given as the only argument. The writes are
 * joined by &&, so the first failure stops the rest, and the exit status is 0 for success, 1 for a
 * failed write and 2 for a wrong call.
 */
#include "manual/Manuals.h"

#include <QDir>
#include <QSaveFile>
#include <cstdio>

// make_manual FOLDER: writes quorvel.1, quorvel-cli.1 and quorvel-cli.bash into FOLDER.

namespace {

bool writeText(const QString& path, const QString& text) {
    // QSaveFile replaces the target only at commit(), so a failed write leaves an earlier file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "make_manual: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_manual FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool written =
        writeText(folder.filePath(QStringLiteral("quorvel.1")), windowManualPage()) &&
        writeText(folder.filePath(QStringLiteral("quorvel-cli.1")), cliManualPage()) &&
        writeText(folder.filePath(QStringLiteral("quorvel-cli.bash")), cliBashCompletion());
    return written ? 0 : 1;
}
