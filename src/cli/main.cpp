#include "cli/CliCommand.h"
#include "core/batch/InterruptedBatches.h"
#include "core/batch/UndoJournal.h"
#include "core/io/PathCodec.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Taken from argv itself: Qt's own list decodes a path that is not UTF-8 lossily.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(decodePath(QByteArray(argv[i])));
    setUndoJournalFolder(defaultUndoJournalFolder());
    // What a batch that was killed or cut short by a crash left is settled first.
    const QString settled =
        settleReportText(settleInterruptedBatches(UndoJournal(undoJournalFolder())));
    if (!settled.isEmpty())
        std::fprintf(stderr, "quorvel-cli: %s\n", qPrintable(settled));
    return runCli(arguments);
}
