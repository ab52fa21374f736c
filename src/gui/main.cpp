// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/Translations.h"
#include "core/batch/InterruptedBatches.h"
#include "core/batch/UndoJournal.h"
#include "core/io/PathCodec.h"
#include "core/naming/Notifier.h"
#include "gui/app/ApplicationIcon.h"
#include "gui/app/MainWindow.h"
#include "gui/app/StartupOptions.h"
#include "gui/app/StopSignals.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel Tag Editor"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    // Lets the desktop match the window to its entry (and icon) on Wayland.
    QApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
    installTranslations({QStringLiteral("qtbase"), QStringLiteral("quorvel-core"),
                         QStringLiteral("quorvel")});
    // Taken from argv, where Qt has already removed its own options: its own list decodes a
    // folder name that is not UTF-8 lossily.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(decodePath(QByteArray(argv[i])));
    const StartupOptions options = StartupOptions::parse(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "quorvel: %s\n", qPrintable(options.error));
        return 2;
    }
    setUndoJournalFolder(options.journalFolder.isEmpty() ? defaultUndoJournalFolder()
                                                         : options.journalFolder);
    const QString settled =
        settleReportText(settleInterruptedBatches(UndoJournal(undoJournalFolder())));
    MainWindow window(options);
    const StopSignals stopSignals([&window] { window.close(); });
    window.show();
    if (!settled.isEmpty())
        QTimer::singleShot(0, &window, [&window, settled] { window.notifier().message(settled); });
    return app.exec();
}
