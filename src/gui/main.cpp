#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Quorvel Tag Editor " QUORVEL_VERSION));
    label.show();
    return app.exec();
}
