#pragma once

#include "cli/CliCommand.h"

#include <QString>
#include <QStringList>

#include <cstdio>

// Runs quorvel-cli in the test's process and keeps what it printed. Header-only: only
// the command-line tests link the commands.
struct CliCapture {
    int status = -1;
    QString out;
    QString err;

    QStringList outLines() const { return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

    static CliCapture run(const QStringList& arguments) {
        CliCapture result;
        FILE* out = std::tmpfile();
        FILE* err = std::tmpfile();
        result.status = runCli(arguments, out, err);
        result.out = readBack(out);
        result.err = readBack(err);
        return result;
    }

private:
    static QString readBack(FILE* file) {
        std::fflush(file);
        std::rewind(file);
        QByteArray bytes;
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.append(buffer, qsizetype(n));
        std::fclose(file);
        return QString::fromUtf8(bytes);
    }
};
