// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/FileError.h"
#include "core/io/AtomicFile.h"
#include "manual/Manuals.h"

#include <QDir>
#include <cstdio>

// make_manual FOLDER: writes quorvel.1, quorvel-cli.1 and quorvel-cli.bash into FOLDER.

namespace {

// Through the program's one whole-file writer: every byte checked, synced and renamed
// into place, so a full disk fails the build instead of leaving a page cut short.
bool writeText(const QString& path, const QString& text) {
    try {
        writeFileAtomically(path, text.toUtf8());
    } catch (const FileError& e) {
        std::fprintf(stderr, "make_manual: cannot write %s: %s\n", qPrintable(path), e.what());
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
