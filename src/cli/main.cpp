// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommand.h"
#include "core/base/Translations.h"
#include "core/batch/UndoJournal.h"
#include "core/io/PathCodec.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    installTranslations({QStringLiteral("quorvel-core"), QStringLiteral("quorvel-cli")});
    // Taken from argv itself: Qt's own list decodes a path that is not UTF-8 lossily.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(decodePath(QByteArray(argv[i])));
    // The journal of every command that is not given another by --journal. Each command
    // settles what a batch that was killed or cut short by a crash left in its journal
    // before it reads a file.
    setUndoJournalFolder(defaultUndoJournalFolder());
    return runCli(arguments);
}
