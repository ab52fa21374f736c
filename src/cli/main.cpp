#include "cli/CliCommand.h"
#include "core/batch/UndoJournal.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    setUndoJournalFolder(defaultUndoJournalFolder());
    return runCli(arguments);
}
