#include "gui/app/MainWindow.h"
#include "gui/app/StartupOptions.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel Tag Editor"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    const StartupOptions options = StartupOptions::parse(QApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "quorvel: %s\n", qPrintable(options.error));
        return 2;
    }
    MainWindow window(options);
    window.show();
    return app.exec();
}
