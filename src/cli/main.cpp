#include "cli/Usage.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::fputs(qPrintable(cliUsage()), stdout);
    return 0;
}
